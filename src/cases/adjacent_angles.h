#pragma once

#include "cases/input_form.h"

/// One side and the two adjacent angles: a, B and C are given.
namespace adjacent_angles {

namespace slot {
constexpr Slot sideA{4}, sideB{12}, sideC{11}, area{0};
constexpr Slot radiansB{7};
constexpr Slot degreesA{9};
constexpr Slot packedA{3}, packedB{5}, packedC{6};
} // namespace slot

void solve(const TypedTexts& typed, ResultsStore& store);

forms::Picture drawing();
InputForm inputForm();

} // namespace adjacent_angles
