#include "shared/quantity.h"

#include <numbers>

Quantity sin(Quantity x) {
    const double angle = x.number();
    if (angle < 3)
        return std::sin(angle);
    // Some maths libraries know too few digits of π, and the small sine of an almost straight angle
    // loses digits with them. The sine of its supplement is the same, and is right everywhere.
    constexpr long double restOfPi = 1.2246467991473532E-16L;
    return static_cast<double>(std::sin((std::numbers::pi - angle) + restOfPi));
}
