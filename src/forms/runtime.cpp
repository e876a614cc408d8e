#include "forms/runtime.h"

namespace forms {

void Runtime::add(Form form) {
    const FormName name = form.name;
    forms_.emplace(name, std::move(form));
}

Window& Runtime::window(FormName name) {
    std::unique_ptr<Window>& instance = windows_[name];
    if (!instance || instance->wasClosed())
        instance = makeWindow(forms_.at(name));
    return *instance;
}

void Runtime::go(FormName from, FormName to) {
    // Made first, so that a failure to make it cannot leave the program without a window.
    Window& next = window(to);
    window(from).hide();
    next.show();
}

void Runtime::run(FormName startUp) {
    window(startUp).show();
    deliverEvents();
    // The windows must go before the platform's part of the runtime does, and the handlers before
    // whatever they refer to.
    windows_.clear();
    forms_.clear();
}

} // namespace forms
