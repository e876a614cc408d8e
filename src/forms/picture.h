#pragma once

#include "forms/appearance.h"
#include "forms/geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace forms {

/// A drawing as data, so that it is sharp at any scale. Bars are drawn first and texts last.
struct Picture {
    struct Bar {
        Rect box;
        Colour colour;
    };

    /// Not smoothed.
    struct Stroke {
        Point from, to;
        int width = 0;
        Colour colour;
    };

    struct Text {
        Point baseline;
        Font font;
        std::string_view text;
        Colour colour = black;
    };

    int twipsPerUnit = 1;
    std::vector<Bar> bars;
    std::vector<Stroke> strokes;
    std::vector<Text> texts;
};

/// The same picture with every place and size in pixels, ready to be drawn.
Picture toPixels(Picture picture, int dpi);

/// All its texts in a row, for screen readers.
std::string spokenText(const Picture& picture);

} // namespace forms
