#pragma once

#include <cmath>
#include <compare>
#include <limits>
#include <optional>
#include <stdexcept>

/// The typed data give no triangle, or none that a double can hold.
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Empty, which counts as 0, or a finite double. An operation that would give anything else
/// (a division by zero, the root of a negative number, an overflow) throws DataError.
class Quantity {
public:
    constexpr Quantity() = default;

    // Implicit, so that a formula can be written with plain numbers in it.
    constexpr Quantity(double number) : number_(number) {
        constexpr double largest = std::numeric_limits<double>::max();
        const bool finite = number >= -largest && number <= largest;
        if (!finite)
            throw DataError("the result is not a finite number");
    }

    constexpr bool isEmpty() const { return !number_; }
    constexpr double number() const { return number_.value_or(0); }

    friend constexpr Quantity operator+(Quantity x, Quantity y) { return x.number() + y.number(); }
    friend constexpr Quantity operator-(Quantity x, Quantity y) { return x.number() - y.number(); }
    friend constexpr Quantity operator*(Quantity x, Quantity y) { return x.number() * y.number(); }
    friend constexpr Quantity operator/(Quantity x, Quantity y) {
        if (y == 0)
            throw DataError("division by zero");
        return x.number() / y.number();
    }

    friend constexpr bool operator==(Quantity x, Quantity y) { return x.number() == y.number(); }
    friend constexpr std::partial_ordering operator<=>(Quantity x, Quantity y) {
        return x.number() <=> y.number();
    }

    friend Quantity abs(Quantity x) { return std::abs(x.number()); }
    friend Quantity trunc(Quantity x) { return std::trunc(x.number()); }
    friend Quantity sqrt(Quantity x) { return std::sqrt(x.number()); }
    friend Quantity sin(Quantity x);
    friend Quantity cos(Quantity x) { return std::cos(x.number()); }
    friend Quantity atan(Quantity x) { return std::atan(x.number()); }

private:
    std::optional<double> number_;
};
