/*
 * Draws a blue triangle on white, in pixels, with capitals at its corners and each small letter
 * beside the side opposite its capital.
 */
#include "resources/triangle_drawing.h"

forms::Picture triangleDrawing(std::string_view redLetters, int pixelsLower) {
    using namespace forms;
    constexpr Colour nearBlack{4, 4, 4};
    // At this size the capitals are 18 pixels high and the small letters 13.
    constexpr Font italic{Face::TimesNewRoman, 28, Style::Italic};

    // Lowers the strokes and letters together. The white ground below does not use it and stays in
    // place.
    const auto at = [&](int x, int y) { return Point{x, y + pixelsLower}; };
    const auto side = [](Point from, Point to) { return Picture::Stroke{from, to, 2, blue}; };
    // The search is case-sensitive: "abC" reddens a, b and C, but leaves A, B and c nearly black.
    const auto letter = [&](std::string_view name, Point baseline) {
        const bool isRed = redLetters.find(name) != std::string_view::npos;
        return Picture::Text{baseline, italic, name, isRed ? red : nearBlack};
    };

    const Point A = at(224, 126);
    const Point B = at(19, 126);
    const Point C = at(112, 34);
    return {
        .twipsPerUnit = twipsPerPixel,
        .bars = {{{0, 0, 246, 154}, white}},
        .strokes = {side(B, C), side(C, A), side(A, B)},
        .texts = {letter("A", at(228, 135)), letter("B", at(1, 135)), letter("C", at(102, 27)),
                  letter("a", at(45, 76)), letter("b", at(172, 74)), letter("c", at(114, 146))},
    };
}
