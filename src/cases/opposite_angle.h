#pragma once

#include "cases/input_form.h"

/// Two sides and the angle opposite one of them: a, b and A are given.
namespace opposite_angle {

namespace slot {
constexpr Slot sideA{4}, sideB{5}, sideC{6}, area{0};
constexpr Slot radiansB{1}, radiansC{2};
constexpr Slot degreesB{9};
constexpr Slot packedA{13}, packedB{3}, packedC{11};
constexpr Slot secondSideC{14}, secondPackedB{7}, secondPackedC{15};
} // namespace slot

void solve(const TypedTexts& typed, ResultsStore& store);

/// The second solution is always stored. This tells whether it is a triangle, and another one.
bool hasSecondTriangle(const ResultsStore& store);

forms::Picture drawing();
InputForm inputForm();

} // namespace opposite_angle
