#pragma once

#include "shared/quantity.h"

#include <string>
#include <string_view>

/// The number at the start of a text, or 0 where there is none. The decimal point is "." in every
/// locale. A number too large for a double is a DataError; one too small reads as 0.
Quantity readNumber(std::string_view text);

/// At most 15 significant digits, in exponent form below 0.0001 and from 1E+15 on.
/// An empty quantity gives an empty text.
std::string writeNumber(Quantity quantity, std::string_view decimalSeparator);
