/*
 * Builds the help screen, a picture with one button that brings up the text about errors. Other
 * forms open it with show rather than go, so they are not left for it.
 */
#include "app/help_window.h"

#include "resources/help_picture.h"
#include "shared/controls.h"
#include "shared/messages.h"

namespace {

forms::Form layout() {
    using namespace controls;
    forms::Form form{Form7, "Справка"};
    form.client = {6420, 2490, 7575, 4800};
    // No other form sets its frame; they keep the default.
    form.frame = forms::Frame::Standard;
    // clang-format off
    form.controls = {
        //       name        left   top  width height  tab  caption
        picture (Picture1, {    0,  360, 10695,  3735},   0, helpPicture()),
        button  (Command1, {  120, 4200,  7335,   495},   1, "Ошибка", largeType),
    };
    // clang-format on
    return form;
}

} // namespace

forms::Form helpWindow(forms::Runtime& runtime) {
    forms::Form form = layout();
    // Holds runtime by reference, so the runtime must outlive the form.
    form.onClick[controls::Command1] = [&runtime] { runtime.inform(messages::aboutErrors); };
    return form;
}
