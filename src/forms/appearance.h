#pragma once

#include "forms/geometry.h"

#include <compare>
#include <cstdint>

namespace forms {

struct Colour {
    std::uint8_t red = 0, green = 0, blue = 0;

    bool operator==(const Colour&) const = default;
};

inline constexpr Colour black{0, 0, 0};
inline constexpr Colour white{255, 255, 255};
inline constexpr Colour red{255, 0, 0};
inline constexpr Colour blue{0, 0, 255};

/// Text colours are fixed, so the ground is too: blue and black would drown in a dark theme.
inline constexpr Colour formGround{240, 240, 240};

/// "MS Sans Serif", Times New Roman and Arial, or what stands in for them on a platform.
enum class Face { SansSerif, TimesNewRoman, Arial };

enum class Style { Regular, Bold, Italic };

struct Font {
    Face face = Face::SansSerif;
    /// The character height, in the unit of the places around it. A point is 20 twips.
    int size = 0;
    Style style = Style::Regular;

    auto operator<=>(const Font&) const = default;
};

inline Font toPixels(Font font, int dpi) {
    return {font.face, toPixels(font.size, dpi), font.style};
}

} // namespace forms
