#include "shared/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace {

/// Removes a leading sign, and tells whether it was a minus.
bool takeSign(std::string_view& text) {
    const bool minus = text.starts_with('-');
    if (minus || text.starts_with('+'))
        text.remove_prefix(1);
    return minus;
}

/// from_chars reports "too large" and "too small" alike. The two lie 600 powers of ten apart, so a
/// rough order of magnitude tells which it was.
bool isTooLarge(std::string_view number) {
    const std::string_view mantissa = number.substr(0, number.find_first_of("eE"));
    const auto point = std::min(mantissa.find('.'), mantissa.size());
    const auto firstDigit = mantissa.find_first_of("123456789");

    std::string_view digits = number.substr(std::min(mantissa.size() + 1, number.size()));
    const bool negative = takeSign(digits);
    double exponent = 0;
    for (const char digit : digits)
        exponent = exponent * 10 + (digit - '0');

    const double places = static_cast<double>(point) - static_cast<double>(firstDigit);
    return places + (negative ? -exponent : exponent) > 0;
}

} // namespace

Quantity readNumber(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
    const bool negative = takeSign(text);
    // from_chars would also take "inf", "nan" and a second sign.
    if (text.find_first_of("0123456789.") != 0)
        return 0;

    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error == std::errc::result_out_of_range && isTooLarge({text.data(), end}))
        throw DataError("the number is too large");
    return negative ? -number : number;
}

std::string writeNumber(Quantity quantity, std::string_view decimalSeparator) {
    if (quantity.isEmpty())
        return "";
    // A negative zero would show its sign.
    if (quantity == 0)
        return "0";

    std::array<char, 32> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                       quantity.number(), std::chars_format::general, 15);
    std::string text(buffer.data(), written.ptr);
    std::ranges::replace(text, 'e', 'E');
    if (const auto point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, decimalSeparator);
    return text;
}
