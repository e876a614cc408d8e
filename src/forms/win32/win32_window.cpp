/*
 * Turns a Form into a real window with native child controls, and turns Windows messages back into
 * calls on the form. The constructor makes the frame, then the controls, then their stacking
 * order, and only then subclasses the tab stops and the frame so that their messages reach this
 * object. Controls are found by an id computed from their ControlName, so no table of handles is
 * kept. Pictures and lines are painted on request, and the focus is tracked here because Tab is
 * handled without the dialog manager.
 */
#include "forms/win32/win32_window.h"

#include "forms/text_fitting.h"
#include "forms/win32/drawing.h"
#include "forms/win32/wide_text.h"

#include <commctrl.h>

#include <algorithm>
#include <stdexcept>

namespace forms::win32 {

namespace {

// Clear of IDOK, IDCANCEL and the other commands that the system may send.
constexpr int firstControlId = 100;

// The inverse of nameOf. The name with value 5 gets id 105, and nameOf takes the 100 off again.
int idOf(ControlName name) {
    return firstControlId + static_cast<int>(name);
}

// Valid for the form's own controls alone, once makeControl has set their id. Another window's id
// would give a meaningless name.
ControlName nameOf(HWND control) {
    return static_cast<ControlName>(GetDlgCtrlID(control) - firstControlId);
}

struct WindowClass {
    const wchar_t* name;
    DWORD style;
    DWORD extendedStyle = 0;
};

WindowClass classOf(Kind kind) {
    switch (kind) {
    case Kind::CommandButton:
        return {WC_BUTTONW, BS_PUSHBUTTON | BS_MULTILINE | WS_TABSTOP};
    case Kind::TextBox:
        return {WC_EDITW, ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE};
    case Kind::Label:
        return {WC_STATICW, SS_LEFT | SS_NOPREFIX};
    case Kind::PictureBox:
    case Kind::Line:
        break;
    }
    // An owner-drawn static control paints nothing itself. It sends WM_DRAWITEM to the frame,
    // which ends in paint.
    return {WC_STATICW, SS_OWNERDRAW};
}

WindowClass classOf(Frame frame) {
    // Being static, this registers the class once, at the first frame, and later frames reuse it.
    // The class has no background brush, so onMessage must erase the background.
    static const WNDCLASSW formClass = [] {
        const WNDCLASSW description{.lpfnWndProc = DefWindowProcW,
                                    .hInstance = GetModuleHandleW(nullptr),
                                    .hIcon = LoadIconW(nullptr, IDI_APPLICATION),
                                    .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                                    .lpszClassName = L"VelmaroForm"};
        RegisterClassW(&description);
        return description;
    }();
    // WS_CAPTION alone gives a title bar without a system menu or close button. WS_VISIBLE is
    // absent, so the frame stays hidden until show.
    const DWORD style = frame == Frame::Plain ? WS_CAPTION : WS_OVERLAPPEDWINDOW;
    return {formClass.lpszClassName, style | WS_CLIPCHILDREN, WS_EX_APPWINDOW};
}

// The box is in pixels: screen coordinates for a frame, and the parent's client coordinates for a
// child.
HWND createWindow(const WindowClass& type, std::string_view text, Rect box, HWND parent = nullptr) {
    HWND window = CreateWindowExW(type.extendedStyle, type.name, toWide(text).c_str(), type.style,
                                  box.left, box.top, box.width, box.height, parent, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
    if (!window)
        throw std::runtime_error("a window could not be made");
    return window;
}

Rect workArea() {
    RECT area{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    return {area.left, area.top, area.right - area.left, area.bottom - area.top};
}

} // namespace

// The handler is a template argument, so the lambda captures nothing and can convert to a plain
// function pointer. Each handler also gets a procedure of its own. The object's address is stored
// with the window, so the object must stay where it is while the window lives.
template <auto handler>
void Win32Window::listenTo(HWND window) {
    const SUBCLASSPROC procedure = [](HWND target, UINT message, WPARAM wParam, LPARAM lParam,
                                      UINT_PTR, DWORD_PTR self) {
        return (reinterpret_cast<Win32Window*>(self)->*handler)(target, message, wParam, lParam);
    };
    SetWindowSubclass(window, procedure, 0, reinterpret_cast<DWORD_PTR>(this));
}

// The form needs at least one tab stop, because front is taken here and in show. tabStops_ is
// declared before focused_, and must be, since members are initialised in that order.
Win32Window::Win32Window(const Form& form, Fonts& fonts)
    : form_(form), fonts_(fonts), tabStops_(form.tabStops()), focused_(tabStops_.front()) {
    makeFrame();
    for (const Control& control : form.controls)
        makeControl(control);
    // Each control goes on top of those before it, so the last in the order ends up uppermost.
    for (const ControlName name : form.raisingOrder())
        SetWindowPos(child(name), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    for (const ControlName name : tabStops_)
        listenTo<&Win32Window::onTabStopMessage>(child(name));
    // Until this point the frame's messages go to DefWindowProcW, so no handler of the form runs
    // while the controls are being made.
    listenTo<&Win32Window::onMessage>(window_.get());
}

void Win32Window::makeFrame() {
    const WindowClass type = classOf(form_.frame);
    RECT edges{};
    // Widening an empty rectangle yields the border widths, negative at the left and top. With
    // edges of -8, -31, 8 and 8, a client area of 400 by 300 at (100, 100) gives a whole window of
    // 416 by 339 at (92, 69).
    AdjustWindowRectEx(&edges, type.style, FALSE, type.extendedStyle);
    const Margins frame{-edges.left, -edges.top, edges.right, edges.bottom};
    // The client area is what the form specifies, so it is scaled and placed first and the frame
    // is added around it.
    const Rect client = movedOntoScreen(toPixels(form_.client, fonts_.dpi()), frame, workArea());
    const Rect whole{client.left - frame.left, client.top - frame.top,
                     frame.left + client.width + frame.right,
                     frame.top + client.height + frame.bottom};
    window_.reset(createWindow(type, form_.caption, whole));
}

void Win32Window::makeControl(const Control& control) {
    WindowClass type = classOf(control.kind);
    type.style |= WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
    // The first window text is the spoken form of the picture, which gives a drawn control a name
    // for screen readers. A caption, where there is one, replaces it below.
    HWND window = createWindow(type, spokenText(control.picture),
                               toPixels(control.box, fonts_.dpi()), window_.get());
    // This must come before setFont and setCaption, since both look the control up by its id.
    SetWindowLongPtrW(window, GWLP_ID, idOf(control.name));

    if (control.kind == Kind::TextBox) {
        setFont(control.name, toPixels(control.font, fonts_.dpi()));
        // The default limit would silently drop the end of a long number.
        SendMessageW(window, EM_SETLIMITTEXT, 0, 0);
    } else if (!control.caption.empty()) {
        setCaption(control.name, control.caption);
    }
}

HWND Win32Window::child(ControlName name) const {
    return GetDlgItem(window_.get(), idOf(name));
}

void Win32Window::setFont(ControlName name, Font font) {
    SendMessageW(child(name), WM_SETFONT, reinterpret_cast<WPARAM>(fonts_.handle(font)), TRUE);
}

void Win32Window::show() {
    // SW_SHOW would leave a minimised window minimised, so that case needs SW_RESTORE.
    ShowWindow(window_.get(), IsIconic(window_.get()) ? SW_RESTORE : SW_SHOW);
    SetForegroundWindow(window_.get());
    // Each show starts again at the first tab stop. The focus message that follows updates
    // focused_.
    SetFocus(child(tabStops_.front()));
}

void Win32Window::hide() {
    ShowWindow(window_.get(), SW_HIDE);
}

std::string Win32Window::text(ControlName textBox) const {
    // The extra place is for the terminating null. The reported length can exceed the real one, so
    // the string is cut to the count actually copied.
    const int room = GetWindowTextLengthW(child(textBox)) + 1;
    std::wstring wide(static_cast<std::size_t>(room), L'\0');
    wide.resize(static_cast<std::size_t>(GetWindowTextW(child(textBox), wide.data(), room)));
    return toUtf8(wide);
}

void Win32Window::setText(ControlName textBox, std::string_view text) {
    SetWindowTextW(child(textBox), toWide(text).c_str());
}

void Win32Window::setCaption(ControlName control, std::string_view caption) {
    // Fitting measures with the same fonts and resolution that the control is drawn with, and
    // yields both the font and the line breaks.
    const FittedText fitted = fitText(caption, form_.control(control), fonts_.dpi(),
                                      std::bind_front(&Fonts::measureLine, &fonts_));
    setFont(control, fitted.font);
    // A label wraps as it was fitted. A button left to itself may take a line more, and lose it.
    const bool isButton = form_.control(control).kind == Kind::CommandButton;
    SetWindowTextW(child(control), toWide(isButton ? fitted.lines : caption).c_str());
}

void Win32Window::tab(bool backwards) {
    const auto count = std::ssize(tabStops_);
    // The search always succeeds: focused_ starts as the first tab stop and is changed only by
    // messages from tab stops.
    const auto position = std::ranges::find(tabStops_, focused_) - tabStops_.begin();
    // Going back adds count - 1, as subtracting 1 could make the remainder negative. With 4 stops,
    // back from 0 is (0 + 3) % 4 = 3, and forward from 3 is 4 % 4 = 0.
    const ControlName next = tabStops_.begin()[(position + (backwards ? count - 1 : 1)) % count];
    // After a mouse click Windows hides the focus mark until it is told of the keyboard.
    SendMessageW(window_.get(), WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
    SetFocus(child(next));
    // Selects the whole text, so that typing replaces it.
    if (form_.control(next).kind == Kind::TextBox)
        SendMessageW(child(next), EM_SETSEL, 0, -1);
}

void Win32Window::paint(const DRAWITEMSTRUCT& item) {
    // The ground is filled first, because the picture need not cover the whole control.
    FillRect(item.hDC, &item.rcItem, brush(item.hDC, formGround));
    draw(item.hDC, toPixels(form_.control(nameOf(item.hwndItem)).picture, fonts_.dpi()), fonts_);
}

void Win32Window::onCloseRequest() {
    // The task list can ask even while a message box blocks the window.
    if (!IsWindowEnabled(window_.get()))
        return;
    // A standard frame is hidden and remembered as closed, which wasClosed reports. For other
    // frames the form's own handler decides. Neither way destroys the window here.
    closed_ = form_.frame == Frame::Standard;
    if (closed_)
        hide();
    else
        form_.onCloseRequest();
}

LRESULT Win32Window::onMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
        // A nonzero lParam is the handle of the control that sent the command. Text boxes send
        // their notifications here too, and the check for BN_CLICKED drops those.
        if (lParam != 0 && HIWORD(wParam) == BN_CLICKED)
            form_.onClick.at(nameOf(reinterpret_cast<HWND>(lParam)))();
        return 0;
    // The default handling would destroy the window, so this message is never passed on.
    case WM_CLOSE:
        onCloseRequest();
        return 0;
    // On activation the frame itself receives the focus, and hands it back to the control that had
    // it last.
    case WM_SETFOCUS:
        SetFocus(child(focused_));
        return 0;
    case WM_DRAWITEM:
        paint(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    case WM_ERASEBKGND: {
        HDC dc = reinterpret_cast<HDC>(wParam);
        RECT client{};
        GetClientRect(window, &client);
        FillRect(dc, &client, brush(dc, formGround));
        return TRUE;
    }
    case WM_CTLCOLORSTATIC: {
        HDC dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, toColorRef(form_.control(nameOf(reinterpret_cast<HWND>(lParam))).colour));
        SetBkColor(dc, toColorRef(formGround));
        // The returned brush fills the label's background, while SetBkColor covers the cells
        // behind its letters. Both use the form's ground, so the label blends in.
        return reinterpret_cast<LRESULT>(brush(dc, formGround));
    }
    default:
        return DefSubclassProc(window, message, wParam, lParam);
    }
}

// The dialog manager is not used: it would tie the tab order to the stacking order, and turn Enter
// and Esc into commands.
LRESULT Win32Window::onTabStopMessage(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    // Only noted, not consumed: the control must still see the message to show its caret or focus
    // mark.
    if (message == WM_SETFOCUS)
        focused_ = nameOf(control);
    if (message == WM_KEYDOWN && wParam == VK_TAB) {
        // GetKeyState is negative while the key is down, so Shift+Tab goes backwards.
        // TranslateMessage still makes a WM_CHAR of the key, which is dropped below.
        tab(GetKeyState(VK_SHIFT) < 0);
        return 0;
    }
    // A text box would beep at these.
    if (message == WM_CHAR && (wParam == VK_TAB || wParam == VK_RETURN || wParam == VK_ESCAPE))
        return 0;
    return DefSubclassProc(control, message, wParam, lParam);
}

} // namespace forms::win32
