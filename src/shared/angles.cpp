#include "shared/angles.h"

namespace {

// Far above the rounding noise of a double, and far below one second of arc.
constexpr Quantity allowance = 1E-9;

Quantity nudgedAwayFromZero(Quantity x) {
    return x < 0 ? x - allowance : x + allowance;
}

} // namespace

Quantity packedToRadians(Quantity packed) {
    const Quantity whole = trunc(packed);
    const Quantity hundredths = (packed - whole) * 100;
    // 30.45 has no exact double, and 44.999... must still count as 45 minutes.
    const Quantity minutes = trunc(nudgedAwayFromZero(hundredths));
    const Quantity degrees = (whole + minutes / 60) + (hundredths - minutes) / 36;
    return (degrees * pi) / 180;
}

Quantity radiansToDegrees(Quantity radians) {
    return (radians * 180) / pi;
}

Quantity degreesToPacked(Quantity degrees) {
    // 120° arrives as 119.99999999999993, and must not be truncated to 119°59′59″.
    const Quantity nudged = nudgedAwayFromZero(degrees);
    const Quantity whole = trunc(nudged);
    const Quantity minutes = (nudged - whole) * 60;
    const Quantity seconds = (minutes - trunc(minutes)) * 60;
    return (whole + trunc(minutes) / 100) + trunc(seconds) / 10000;
}

bool reachesDegrees(Quantity radians, Quantity bound) {
    return radiansToDegrees(radians) >= bound - allowance;
}

Quantity angleFromCosine(Quantity cosine) {
    if (cosine == 0)
        return halfPi;
    // The arctangent gives a zero for both flat angles and cannot tell them apart.
    if (cosine == -1)
        return pi;
    return atan(sqrt(1 - cosine * cosine) / cosine);
}

void addPiIfNegative(Quantity& radians) {
    if (radians < 0)
        radians = radians + pi;
}

Quantity angleFromSine(Quantity sine) {
    return atan(sine / sqrt(1 - sine * sine));
}

Quantity cosineOfAngleOpposite(Quantity a, Quantity b, Quantity c) {
    return ((c * c + b * b) - a * a) / ((2 * c) * b);
}
