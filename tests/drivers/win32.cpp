/*
 * Plays the user on Win32 windows: it enumerates the calling thread's windows into records and
 * turns input into window messages. Focus, active window and keyboard state belong to a thread, so
 * this works only on the thread that owns the windows; `post` is the way in from another, through
 * the mailbox window that `attach` must have made. Clicks and text are sent and have been handled
 * on return, whereas keys are posted and take effect only when a message loop next runs.
 */
#include "drivers/driver.h"

#include "forms/win32/handles.h"
#include "forms/win32/wide_text.h"

#include <algorithm>
#include <array>

namespace driver {

using namespace forms::win32;

namespace {

/// A window of its own, because a message box's loop drops messages that are for the thread alone.
HWND mailbox = nullptr;

LRESULT CALLBACK doPostedWork(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_APP)
        return DefWindowProcW(window, message, wParam, lParam);
    // Takes over the ownership that `post` gave up, so the work is freed once it has run.
    const std::unique_ptr<std::function<void()>> work(
        reinterpret_cast<std::function<void()>*>(lParam));
    (*work)();
    return 0;
}

std::wstring textOf(HWND window) {
    const int room = GetWindowTextLengthW(window) + 1;
    std::vector<wchar_t> text(static_cast<std::size_t>(room));
    GetWindowTextW(window, text.data(), room);
    return text.data();
}

bool isOfClass(HWND window, std::wstring_view name) {
    std::array<wchar_t, 64> actual{};
    GetClassNameW(window, actual.data(), actual.size());
    return actual.data() == name;
}

forms::Rect mapped(RECT rect, HWND from, HWND to) {
    MapWindowPoints(from, to, reinterpret_cast<POINT*>(&rect), 2);
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

bool textExceeds(HWND control, int width, int height) {
    const Owned<HDC, DeleteDC> dc{CreateCompatibleDC(nullptr)};
    const Selection font(dc.get(),
                         reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    // Measuring keeps to the width and grows the height line by line, but widens the rectangle for
    // a word that is longer than a line. So `right` tells of a word too long and `bottom` of too
    // many lines.
    RECT needed{0, 0, width, 0};
    // A button wraps its text a second time, to the width that the first time gave.
    for (int pass = isOfClass(control, L"Button") ? 2 : 1; pass > 0; --pass)
        DrawTextW(dc.get(), textOf(control).c_str(), -1, &needed,
                  DT_CALCRECT | DT_WORDBREAK | DT_CENTER);
    return needed.right > width || needed.bottom > height;
}

Control describe(HWND child) {
    using enum forms::Kind;
    RECT place{};
    GetWindowRect(child, &place);
    const forms::Rect box = mapped(place, nullptr, GetParent(child));
    Control control{PictureBox, toUtf8(textOf(child)), box, GetFocus() == child};
    if (isOfClass(child, L"Edit")) {
        control.kind = TextBox;
    } else if (isOfClass(child, L"Button")) {
        control.kind = CommandButton;
        std::ranges::replace(control.text, '\n', ' ');
        // The text is measured afresh with its line breaks, which only the copy in `control` has
        // lost. Eight pixels are held back each way: a button of 100 by 30 has 92 by 22 for its
        // text.
        control.cutOff = textExceeds(child, box.width - 8, box.height - 8);
    } else if ((GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_LEFT) {
        // SS_LEFT is zero, so the type bits are compared as a whole; other static types stay
        // PictureBox.
        control.kind = Label;
        control.cutOff = textExceeds(child, box.width, box.height);
    }
    return control;
}

BOOL CALLBACK describeIfVisible(HWND handle, LPARAM list) {
    if (!IsWindowVisible(handle))
        return TRUE;
    RECT client{};
    GetClientRect(handle, &client);
    Window window{.handle = handle,
                  .title = toUtf8(textOf(handle)),
                  .client = mapped(client, handle, nullptr),
                  .messageBox = isOfClass(handle, L"#32770"),
                  .titleButtons = (GetWindowLongW(handle, GWL_STYLE) & WS_SYSMENU) != 0,
                  .active = GetActiveWindow() == handle,
                  .minimized = IsIconic(handle) != 0};
    for (HWND child = GetWindow(handle, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (IsWindowVisible(child))
            window.controls.push_back(describe(child));
    reinterpret_cast<std::vector<Window>*>(list)->push_back(window);
    return TRUE;
}

void holdShift(bool down) {
    std::array<BYTE, 256> keys{};
    keys[VK_SHIFT] = down ? 0x80 : 0;
    SetKeyboardState(keys.data());
}

} // namespace

void attach() {
    DestroyWindow(mailbox);
    // A message-only window is not enumerated, so the mailbox never turns up in `visibleWindows`.
    mailbox = CreateWindowW(L"Static", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    SetWindowLongPtrW(mailbox, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(doPostedWork));
}

void post(std::function<void()> work) {
    // The work must outlive this call, so it moves to the heap, and `doPostedWork` frees it.
    PostMessageW(mailbox, WM_APP, 0, reinterpret_cast<LPARAM>(new auto(std::move(work))));
}

std::vector<Window> visibleWindows() {
    std::vector<Window> windows;
    EnumThreadWindows(GetCurrentThreadId(), describeIfVisible, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

void click(const Window& window, forms::Point point) {
    HWND parent = static_cast<HWND>(window.handle);
    // As with a real mouse, a disabled window gets nothing.
    if (!IsWindowEnabled(parent))
        return;
    SetActiveWindow(parent);
    POINT at{point.x, point.y};
    HWND target = ChildWindowFromPoint(parent, at);
    // Mouse messages count from the receiver's own corner: a click at (120, 60) on a control at
    // (100, 50) becomes (20, 10).
    MapWindowPoints(parent, target, &at, 1);
    // Being sent, a click whose handler opens a message box does not return until that box closes.
    SendMessageW(target, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    SendMessageW(target, WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
}

void press(Key key) {
    static const std::map<Key, WPARAM> codes{{Key::Tab, VK_TAB},
                                             {Key::ShiftTab, VK_TAB},
                                             {Key::Space, VK_SPACE},
                                             {Key::Enter, VK_RETURN},
                                             {Key::Escape, VK_ESCAPE}};
    // Set for every key, which also lets go of a Shift left from the press before. It is not
    // released below, since the key is still in the queue then.
    holdShift(key == Key::ShiftTab);
    // Posted, so that they pass through whichever message loop is running.
    PostMessageW(GetFocus(), WM_KEYDOWN, codes.at(key), 1);
    PostMessageW(GetFocus(), WM_KEYUP, codes.at(key), 0xC0000001);
}

void type(const std::string& text) {
    SendMessageW(GetFocus(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(toWide(text).c_str()));
}

void request(const Window& window, Request what) {
    // Activating is no system command, so it is dealt with before the lookup, which throws for an
    // absent key.
    static const std::map<Request, WPARAM> commands{{Request::Minimize, SC_MINIMIZE},
                                                    {Request::Maximize, SC_MAXIMIZE},
                                                    {Request::Close, SC_CLOSE}};
    HWND handle = static_cast<HWND>(window.handle);
    if (what == Request::Activate)
        SetActiveWindow(handle);
    else
        SendMessageW(handle, WM_SYSCOMMAND, commands.at(what), 0);
}

bool logOff() {
    return SendMessageW(GetActiveWindow(), WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF) != 0;
}

} // namespace driver
