#pragma once

#include "cases/input_form.h"

/// Three sides: a, b and c are given.
namespace three_sides {

namespace slot {
constexpr Slot sideA{4}, sideB{5}, sideC{10}, area{0};
constexpr Slot radiansA{11}, radiansB{3};
constexpr Slot degreesA{14}, degreesB{2}, degreesC{13};
constexpr Slot packedA{7}, packedB{8}, packedC{9};
} // namespace slot

void solve(const TypedTexts& typed, ResultsStore& store);

forms::Picture drawing();
InputForm inputForm();

} // namespace three_sides
