#pragma once

#include "forms/runtime.h"
#include "forms/win32/fonts.h"
#include "forms/win32/handles.h"

namespace forms::win32 {

class Win32Window final : public Window {
public:
    Win32Window(const Form& form, Fonts& fonts);

    void show() override;
    void hide() override;
    std::string text(ControlName textBox) const override;
    void setText(ControlName textBox, std::string_view text) override;
    void setCaption(ControlName control, std::string_view caption) override;
    bool wasClosed() const override { return closed_; }

private:
    void makeFrame();
    void makeControl(const Control& control);
    HWND child(ControlName name) const;
    void setFont(ControlName name, Font font);
    void tab(bool backwards);
    void paint(const DRAWITEMSTRUCT& item);
    void onCloseRequest();

    LRESULT onMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT onTabStopMessage(HWND control, UINT message, WPARAM wParam, LPARAM lParam);

    /// Sends a window's messages to one of the two functions above.
    template <auto handler>
    void listenTo(HWND window);

    const Form& form_;
    Fonts& fonts_;
    std::vector<ControlName> tabStops_;
    /// Windows forgets the focus when another window becomes active.
    ControlName focused_;
    bool closed_ = false;
    /// Last, because messages still arrive while it is destroyed.
    Owned<HWND, DestroyWindow> window_;
};

} // namespace forms::win32
