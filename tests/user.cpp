#include "user.h"

#include "app/program.h"
#include "shared/messages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <thread>

using driver::Control;
using driver::Window;
using forms::Kind;

namespace {

template <class Item>
Item theOnly(std::vector<Item> items, std::string_view what, auto matches) {
    std::erase_if(items, std::not_fn(matches));
    if (items.size() != 1)
        throw std::runtime_error("found " + std::to_string(items.size()) +
                                 " of: " + std::string(what));
    return items.front();
}

Control withText(const Window& window, std::string_view text) {
    return theOnly(window.controls, text,
                   [text](const Control& each) { return each.text == text; });
}

/// In reading order.
std::vector<Control> allOf(Kind kind, Window window) {
    std::erase_if(window.controls, [kind](const Control& each) { return each.kind != kind; });
    std::ranges::sort(window.controls, {},
                      [](const Control& each) { return std::pair(each.box.top, each.box.left); });
    return window.controls;
}

forms::Point centre(const Control& control) {
    return {control.box.left + control.box.width / 2, control.box.top + control.box.height / 2};
}

} // namespace

void User::takes(const std::function<void(User&)>& journey) {
    const auto runtime = forms::startRuntime(messages::applicationTitle);
    driver::attach();
    User user(*runtime);
    const std::jthread thread([&] {
        EXPECT_NO_THROW(journey(user));
        if (!user.ended_)
            driver::post([&] { runtime->end(); });
    });
    runProgram(*runtime);
    user.ended_ = true;
}

void User::waitFor(const std::function<void()>& work) {
    if (ended_)
        return;
    const auto task = std::make_shared<std::packaged_task<void()>>(work);
    const std::future<void> done = task->get_future();
    driver::post([task] { (*task)(); });
    while (done.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready && !ended_) {
    }
}

void User::act(std::function<void()> action) {
    // Not waited for, since it may open a message box. What it queues in turn has run once the
    // program has come round a few more times.
    driver::post(std::move(action));
    for (int round = 0; round < 3; ++round)
        windows();
}

std::vector<Window> User::windows() {
    std::vector<Window> visible;
    waitFor([&visible] { visible = driver::visibleWindows(); });
    return visible;
}

Window User::form() {
    return theOnly(windows(), "form",
                   [](const Window& each) { return !each.messageBox && !each.titleButtons; });
}

Window User::front() {
    return theOnly(windows(), "active window", &Window::active);
}

std::string User::message() {
    std::string prompt;
    for (const Window& window : windows())
        if (window.messageBox)
            for (const Control& label : allOf(Kind::Label, window))
                prompt += label.text;
    return prompt;
}

std::string User::neighbour(std::string_view caption, int direction) {
    const Window window = form();
    const Control label = withText(window, caption);
    std::map<int, std::string> byDistance;
    for (const Control& other : window.controls) {
        const int distance = (other.box.left - label.box.left) * direction;
        if (distance > 0 && other.box.top <= label.box.top && label.box.top < other.box.bottom())
            byDistance[distance] = other.text;
    }
    return byDistance.empty() ? "(no neighbour)" : byDistance.begin()->second;
}

std::string User::rightOf(std::string_view caption) {
    return neighbour(caption, 1);
}

std::string User::leftOf(std::string_view caption) {
    return neighbour(caption, -1);
}

void User::clickButton(const Window& window, std::string_view caption) {
    click(window, centre(withText(window, caption)));
}

void User::click(const Window& window, forms::Point point) {
    act([=] { driver::click(window, point); });
}

void User::press(driver::Key key) {
    act([=] { driver::press(key); });
}

void User::type(const std::string& text) {
    act([=] { driver::type(text); });
}

void User::request(const Window& window, driver::Request what) {
    act([=] { driver::request(window, what); });
}

void User::fillIn(const std::vector<std::string>& texts) {
    const Window window = form();
    const std::vector<Control> boxes = allOf(Kind::TextBox, window);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        click(window, centre(boxes.at(i)));
        type(texts[i]);
    }
}

std::vector<std::string> User::textBoxes() {
    std::vector<std::string> texts;
    for (const Control& box : allOf(Kind::TextBox, form()))
        texts.push_back(box.text);
    return texts;
}

void User::answer(Answer reply) {
    const Window box = theOnly(windows(), "message box", &Window::messageBox);
    click(box, centre(allOf(Kind::CommandButton, box).at(static_cast<std::size_t>(reply))));
}

bool User::logsOff() {
    const auto allowed = std::make_shared<std::atomic<bool>>(false);
    act([allowed] { *allowed = driver::logOff(); });
    return *allowed;
}

bool User::hasLeft() const {
    for (int attempt = 0; attempt < 1000 && !ended_; ++attempt)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return ended_;
}

std::string User::localised(std::string number) const {
    if (const auto point = number.find('.'); point != std::string::npos)
        number.replace(point, 1, runtime_.decimalSeparator());
    return number;
}
