#pragma once

#include "drivers/driver.h"
#include "forms/runtime.h"

#include <atomic>

/// Someone at the running program, who knows it only by what its windows show.
class User {
public:
    /// Runs the whole program, and the journey on a thread beside it, so that a journey can go on
    /// while a handler waits in a message box.
    static void takes(const std::function<void(User&)>& journey);

    std::vector<driver::Window> windows();

    /// The one visible menu, input or answer form.
    driver::Window form();

    /// The active window.
    driver::Window front();

    /// The prompt of the open message box, or nothing.
    std::string message();

    /// The text of the label or text box that stands next to a caption on the form.
    std::string rightOf(std::string_view caption);
    std::string leftOf(std::string_view caption);

    void clickButton(std::string_view caption) { clickButton(form(), caption); }
    void clickButton(const driver::Window& window, std::string_view caption);
    void click(const driver::Window& window, forms::Point point);
    void press(driver::Key key);
    void type(const std::string& text);
    void request(const driver::Window& window, driver::Request what);

    /// Clicks into the form's text boxes, top to bottom, and types.
    void fillIn(const std::vector<std::string>& texts);
    std::vector<std::string> textBoxes();

    enum class Answer { Yes, No, Ok = Yes };
    void answer(Answer reply);

    bool logsOff();

    /// Gives the program a few seconds to end.
    bool hasLeft() const;

    /// The text with the decimal separator that this machine's user has.
    std::string localised(std::string number) const;

private:
    explicit User(forms::Runtime& runtime) : runtime_(runtime) {}

    void act(std::function<void()> action);
    void waitFor(const std::function<void()>& work);
    std::string neighbour(std::string_view caption, int direction);

    forms::Runtime& runtime_;
    std::atomic<bool> ended_ = false;
};
