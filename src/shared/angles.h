#pragma once

#include "shared/quantity.h"

// Angles are typed and shown packed, as D.MMSS: 32°18′35″ is 32.1835.

/// Deliberately not the double nearest to π: the last digits of the answers follow this one.
inline constexpr Quantity pi = 3.14159265358979;
inline constexpr Quantity halfPi = pi / 2;

/// Minutes and seconds of 60 or more count as they stand: 90.75 is 91°15′.
Quantity packedToRadians(Quantity packed);

Quantity radiansToDegrees(Quantity radians);

/// Truncates to whole seconds.
Quantity degreesToPacked(Quantity degrees);

/// Whether an angle is at or above a bound, where mere rounding noise below it counts as on it.
bool reachesDegrees(Quantity radians, Quantity bound);

/// An obtuse angle comes out negative, π too small: see addPiIfNegative.
Quantity angleFromCosine(Quantity cosine);

void addPiIfNegative(Quantity& radians);

/// The acute angle. A sine of 1 is a DataError.
Quantity angleFromSine(Quantity sine);

/// The law of cosines, for the angle opposite side a.
Quantity cosineOfAngleOpposite(Quantity a, Quantity b, Quantity c);
