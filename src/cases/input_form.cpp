/*
 * Gives an input form its working buttons. Compute reads the text boxes, runs the case's solver
 * and moves on to the answer form; if that fails, the user gets a message and stays on the form.
 */
#include "cases/input_form.h"

#include "shared/messages.h"

using enum forms::ControlName;
using enum forms::FormName;

namespace {

void clearTextBoxes(forms::Window& window) {
    for (const forms::ControlName textBox : {Text1, Text2, Text3})
        window.setText(textBox, "");
}

} // namespace

forms::Form withHandlers(InputForm input, forms::Runtime& runtime, ResultsStore& store) {
    forms::Form form = std::move(input.layout);
    const forms::FormName self = form.name;

    form.onClick[input.compute] = [&runtime, &store, self, solve = input.solve,
                                   answerForm = input.answerForm] {
        try {
            forms::Window& window = runtime.window(self);
            // The order matters: a solver that throws skips the next two lines, so the typed texts
            // remain for correction and the answer form doesn't open.
            solve({window.text(Text1), window.text(Text2), window.text(Text3)}, store);
            clearTextBoxes(window);
            runtime.go(self, answerForm);
        } catch (const std::exception&) {
            runtime.inform(messages::dataError);
        }
    };
    // Opens the help without leaving this form or clearing its boxes.
    form.onClick[input.help] = [&runtime] { runtime.window(Form7).show(); };
    form.onClick[input.menu] = [&runtime, self] {
        runtime.go(self, Form1);
        clearTextBoxes(runtime.window(self));
    };
    return form;
}
