#pragma once

#include "shared/quantity.h"

#include <array>
#include <cstddef>

/// A place in the results store. What it holds is each case's own business.
enum class Slot : std::size_t {};

/// The only road from a computation to its answer form. It is never cleared.
class ResultsStore {
public:
    Quantity& operator[](Slot slot) { return slots_.at(static_cast<std::size_t>(slot)); }
    Quantity operator[](Slot slot) const { return slots_.at(static_cast<std::size_t>(slot)); }

private:
    std::array<Quantity, 16> slots_;
};
