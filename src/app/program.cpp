/*
 * Assembles the program: it creates the one store of results, wires each case's input form and
 * answer form to it, and runs the main menu. A solver writes the store and the answer form reads
 * it after the switch.
 */
#include "app/program.h"

#include "answers/answers.h"
#include "app/help_window.h"
#include "app/main_menu.h"
#include "cases/adjacent_angles.h"
#include "cases/included_angle.h"
#include "cases/opposite_angle.h"
#include "cases/three_sides.h"
#include "shared/messages.h"

void runProgram(forms::Runtime& runtime) {
    // The handlers refer to this local, so it has to live until run returns. The cases reuse its
    // slots: slot 5 is side b for included_angle but packed B for adjacent_angles. That works
    // because an answer form is reached only from its own input form, right after solving.
    ResultsStore Module1;

    const forms::Handler confirmExit = [&runtime] {
        if (runtime.confirm(messages::exitQuestion, messages::exitTitle))
            runtime.end();
    };
    // Only one of these forms is visible at a time, so to close it is to leave the program.
    const auto addMainForm = [&](forms::Form form) {
        form.onCloseRequest = confirmExit;
        runtime.add(std::move(form));
    };
    const auto addCase = [&](InputForm input, AnswerForm answer) {
        addMainForm(withHandlers(std::move(input), runtime, Module1));
        addMainForm(withHandlers(std::move(answer), runtime, Module1, confirmExit));
    };

    addMainForm(mainMenu(runtime, confirmExit));
    addCase(included_angle::inputForm(), included_angle::answerForm());
    addCase(adjacent_angles::inputForm(), adjacent_angles::answerForm());
    addCase(three_sides::inputForm(), three_sides::answerForm());
    addCase(opposite_angle::inputForm(), opposite_angle::answerForm());
    // Added without addMainForm, so closing the help doesn't ask about leaving the program.
    runtime.add(helpWindow(runtime));

    runtime.run(forms::FormName::Form1);
}
