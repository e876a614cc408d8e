#pragma once

#include "forms/runtime.h"
#include "shared/results_store.h"

#include <vector>

/// A value label and the slot that it shows.
struct ShownValue {
    forms::ControlName label;
    Slot slot;
    /// Where this says no, the label stays empty.
    bool (*applies)(const ResultsStore&) = [](const ResultsStore&) { return true; };
};

/// What sets one answer form apart from the other three.
struct AnswerForm {
    forms::Form layout;
    forms::ControlName output, exit, menu, repeat;
    forms::FormName inputForm;
    std::vector<ShownValue> values;
};

/// Gives the buttons the behaviour that all answer forms share.
forms::Form withHandlers(AnswerForm answer, forms::Runtime& runtime, const ResultsStore& store,
                         forms::Handler confirmExit);
