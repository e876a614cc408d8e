/*
 * Shrinks a text's font from the control's own size until the text fits. fitText gets the room
 * from roomIn and tries sizes one pixel apart; at each, wrap cuts the text into lines with
 * firstLine and works out the size of the whole block.
 */
#include "forms/text_fitting.h"

#include <algorithm>

namespace forms {

namespace {

// What a button's two edges and its focus mark take, in twips.
constexpr Size buttonEdges{10 * twipsPerPixel, 8 * twipsPerPixel};

// A button of 1200 by 600 twips leaves 70 by 32 pixels at 96 dpi.
Size roomIn(const Control& control, int dpi) {
    const Size edges = control.kind == Kind::CommandButton ? buttonEdges : Size{};
    return {toPixels(control.box.width - edges.width, dpi),
            toPixels(control.box.height - edges.height, dpi)};
}

/// As many words as fit into the width, and at least one.
std::string_view firstLine(std::string_view text, Font font, int width,
                           const MeasureLine& measure) {
    while (measure(text, font).width > width) {
        const auto lastBlank = text.rfind(' ');
        if (lastBlank == std::string_view::npos)
            break;
        // Cuts the last word and the run of blanks before it, so "one two three" becomes "one
        // two".
        text = text.substr(0, text.find_last_not_of(' ', lastBlank) + 1);
    }
    return text;
}

struct Block {
    std::string lines;
    Size size;
};

Block wrap(std::string_view text, Font font, int width, const MeasureLine& measure) {
    Block block;
    while (!text.empty()) {
        const std::string_view line = firstLine(text, font, width, measure);
        const Size size = measure(line, font);
        block.lines.append(block.lines.empty() ? "" : "\n").append(line);
        block.size = {std::max(block.size.width, size.width), block.size.height + size.height};
        // Skips the blanks at the break. When nothing else is left, npos is clamped to the text's
        // size and the loop ends.
        text.remove_prefix(std::min(text.find_first_not_of(' ', line.size()), text.size()));
    }
    return block;
}

} // namespace

FittedText fitText(std::string_view text, const Control& control, int dpi,
                   const MeasureLine& measure) {
    const Size room = roomIn(control, dpi);
    for (Font font = toPixels(control.font, dpi);; --font.size) {
        Block block = wrap(text, font, room.width, measure);
        const bool fits = block.size.width <= room.width && block.size.height <= room.height;
        // Size 1 ends the search even if the text still does not fit.
        if (fits || font.size <= 1)
            return {font, std::move(block.lines)};
    }
}

} // namespace forms
