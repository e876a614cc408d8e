#pragma once

#include "forms/runtime.h"
#include "shared/results_store.h"

#include <array>
#include <string>

/// What stands in Text1, Text2 and Text3.
using TypedTexts = std::array<std::string, 3>;

/// Writes the typed values and then the results into the case's slots, or throws DataError.
using Solver = void (*)(const TypedTexts& typed, ResultsStore& store);

/// What sets one input form apart from the other three.
struct InputForm {
    forms::Form layout;
    forms::ControlName compute, help, menu;
    Solver solve;
    forms::FormName answerForm;
};

/// Gives the buttons the behaviour that all input forms share.
forms::Form withHandlers(InputForm input, forms::Runtime& runtime, ResultsStore& store);

/// A solver's range check.
inline void refuseIf(bool noTriangle) {
    if (noTriangle)
        throw DataError("no triangle has these data");
}
