/*
 * Turns the description of an answer form into a form with working buttons. The output button
 * reads the store when it is clicked, not when the form is built, since the solver runs in
 * between. The menu and repeat buttons blank the value labels before they leave, so that the next
 * triangle doesn't open on old results.
 */
#include "answers/answer_form.h"

#include "shared/number_text.h"

// The handlers keep references to runtime and store, so both must outlive the form; what they need
// from answer they copy.
forms::Form withHandlers(AnswerForm answer, forms::Runtime& runtime, const ResultsStore& store,
                         forms::Handler confirmExit) {
    // Only the layout is moved out; the button names and values of answer are still read below.
    forms::Form form = std::move(answer.layout);
    const forms::FormName self = form.name;

    const auto leaveFor = [&](forms::FormName next) {
        return [&runtime, self, next, values = answer.values] {
            for (const ShownValue& value : values)
                runtime.window(self).setCaption(value.label, "");
            runtime.go(self, next);
        };
    };

    form.onClick[answer.output] = [&runtime, &store, self, values = answer.values] {
        const std::string separator = runtime.decimalSeparator();
        for (const ShownValue& value : values) {
            // A value that doesn't apply is still written, as a default Quantity, so the label
            // never keeps an earlier number.
            const Quantity quantity = value.applies(store) ? store[value.slot] : Quantity();
            runtime.window(self).setCaption(value.label, writeNumber(quantity, separator));
        }
    };
    form.onClick[answer.exit] = std::move(confirmExit);
    form.onClick[answer.menu] = leaveFor(forms::FormName::Form1);
    form.onClick[answer.repeat] = leaveFor(answer.inputForm);
    return form;
}
