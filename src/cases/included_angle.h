#pragma once

#include "cases/input_form.h"

/// Two sides and the included angle: a, b and C are given.
namespace included_angle {

namespace slot {
constexpr Slot sideA{4}, sideB{5}, sideC{1}, area{0};
constexpr Slot cosineA{8}, cosineB{11};
constexpr Slot radiansA{14};
constexpr Slot degreesA{13}, degreesB{9};
constexpr Slot packedA{2}, packedB{3}, packedC{6};
} // namespace slot

void solve(const TypedTexts& typed, ResultsStore& store);

forms::Picture drawing();
InputForm inputForm();

} // namespace included_angle
