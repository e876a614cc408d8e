#pragma once

#include "forms/form.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

// The operations on forms. Each platform's folder implements them. All texts are UTF-8.
namespace forms {

/// The one instance of a form.
class Window {
public:
    virtual ~Window() = default;

    /// Brings it to the front, restored if it was minimized, with the focus on its first tab stop.
    virtual void show() = 0;

    /// It keeps its place and its texts.
    virtual void hide() = 0;

    virtual std::string text(ControlName textBox) const = 0;
    virtual void setText(ControlName textBox, std::string_view text) = 0;
    virtual void setCaption(ControlName control, std::string_view caption) = 0;

    /// Whether the user has closed it, which only Frame::Standard allows.
    virtual bool wasClosed() const = 0;
};

class Runtime {
public:
    virtual ~Runtime() = default;

    /// Makes a form known. Its window is made when it is first needed.
    void add(Form form);

    /// A window that the user has closed is made anew, and so opens as it first did.
    Window& window(FormName name);

    /// Hides one form, then shows the other.
    void go(FormName from, FormName to);

    /// Shows the start-up form and runs handlers until one of them ends the program.
    void run(FormName startUp);

    /// Ends the program as soon as the running handler returns.
    virtual void end() = 0;

    /// A message box with an OK button and the application's title. It blocks every window.
    virtual void inform(std::string_view prompt) = 0;

    /// A Yes/No question, Yes being the default. It blocks every window.
    virtual bool confirm(std::string_view prompt, std::string_view title) = 0;

    /// The one in the user's regional settings.
    virtual std::string decimalSeparator() const = 0;

private:
    /// The form outlives the window.
    virtual std::unique_ptr<Window> makeWindow(const Form& form) = 0;
    virtual void deliverEvents() = 0;

    std::map<FormName, Form> forms_;
    std::map<FormName, std::unique_ptr<Window>> windows_;
};

/// Connects to the platform's window system. There is one runtime at a time.
std::unique_ptr<Runtime> startRuntime(std::string_view applicationTitle);

} // namespace forms
