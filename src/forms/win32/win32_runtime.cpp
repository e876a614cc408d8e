/*
 * Runs the forms on Windows: makes their windows, pumps the thread's messages and shows message
 * boxes. startRuntime hands out the one class here behind the Runtime interface. The message loop
 * runs until end posts the quit message, so end itself returns at once. The windows borrow one
 * shared Fonts object, which belongs to the runtime.
 */
#include "forms/runtime.h"
#include "forms/win32/fonts.h"
#include "forms/win32/wide_text.h"
#include "forms/win32/win32_window.h"

#include <commctrl.h>

#include <array>

namespace forms::win32 {

namespace {

// The list is the address of the caller's vector. Windows already disabled are left out, so that
// enabling the list afterwards cannot wake one that something else had disabled.
BOOL CALLBACK collectIfUsable(HWND window, LPARAM list) {
    if (IsWindowVisible(window) && IsWindowEnabled(window))
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}

/// Windows itself blocks only the box's owner, which would leave the other forms usable.
int blockingMessageBox(std::string_view prompt, std::string_view title, UINT style) {
    // Null when no window of this thread is active. The box then has no owner, and each usable
    // window of the thread stays in the list.
    HWND owner = GetActiveWindow();
    std::vector<HWND> others;
    EnumThreadWindows(GetCurrentThreadId(), collectIfUsable, reinterpret_cast<LPARAM>(&others));
    std::erase(others, owner);

    for (HWND other : others)
        EnableWindow(other, FALSE);
    const int answer = MessageBoxW(owner, toWide(prompt).c_str(), toWide(title).c_str(), style);
    for (HWND other : others)
        EnableWindow(other, TRUE);
    return answer;
}

class Win32Runtime final : public Runtime {
public:
    explicit Win32Runtime(std::string_view applicationTitle) : title_(applicationTitle) {
        InitCommonControls();
    }

    void end() override { PostQuitMessage(0); }

    void inform(std::string_view prompt) override { blockingMessageBox(prompt, title_, MB_OK); }

    bool confirm(std::string_view prompt, std::string_view title) override {
        // Any answer but Yes counts as no, even the 0 of a box that could not be shown.
        return blockingMessageBox(prompt, title, MB_YESNO | MB_ICONQUESTION) == IDYES;
    }

    std::string decimalSeparator() const override {
        std::array<wchar_t, 8> separator{};
        // If the call fails the array keeps its zeros, and the point below is used.
        GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator.data(), separator.size());
        // Without any separator, 2.5 would show as 25.
        return separator.front() == L'\0' ? "." : toUtf8(separator.data());
    }

private:
    std::unique_ptr<Window> makeWindow(const Form& form) override {
        return std::make_unique<Win32Window>(form, fonts_);
    }

    void deliverEvents() override {
        MSG message{};
        // The result is 0 for the quit message and -1 for an error, and both end the loop.
        while (GetMessageW(&message, nullptr, 0, 0) > 0) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }

    std::string title_;
    Fonts fonts_;
};

} // namespace

} // namespace forms::win32

std::unique_ptr<forms::Runtime> forms::startRuntime(std::string_view applicationTitle) {
    return std::make_unique<win32::Win32Runtime>(applicationTitle);
}
