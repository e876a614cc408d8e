/*
 * Builds the Control records that forms are made of, fixing kind, font and colour so that a form's
 * table supplies just name, place, tab index and content. Boxes and font sizes are in twips. The
 * positional initialisers depend on the order of Control's members: kind, name, box, tab index,
 * text, font and colour.
 */
#include "shared/controls.h"

namespace controls {

using forms::Kind;

namespace {

forms::Font bold(int size) {
    return {forms::Face::SansSerif, size, forms::Style::Bold};
}

} // namespace

Control title(ControlName name, Rect box, int tab, std::string_view text) {
    return {Kind::Label, name, box, tab, text, bold(largeType)};
}

Control caption(ControlName name, Rect box, int tab, std::string_view text) {
    return {Kind::Label, name, box, tab, text, bold(normalType)};
}

Control given(ControlName name, Rect box, int tab, std::string_view text) {
    return {Kind::Label, name, box, tab, text, bold(normalType), forms::red};
}

Control computed(ControlName name, Rect box, int tab, std::string_view text) {
    return {Kind::Label, name, box, tab, text, bold(normalType), forms::blue};
}

Control value(ControlName name, Rect box, int tab) {
    return {Kind::Label, name, box, tab, "", bold(smallType)};
}

// Not bold, unlike the labels and buttons.
Control textBox(ControlName name, Rect box, int tab) {
    return {Kind::TextBox, name, box, tab, "", {forms::Face::SansSerif, smallType}};
}

Control button(ControlName name, Rect box, int tab, std::string_view text, int type) {
    return {Kind::CommandButton, name, box, tab, text, bold(type)};
}

// Text and font keep their defaults. The picture is taken by value and moved into the record.
Control picture(ControlName name, Rect box, int tab, forms::Picture content) {
    return {.kind = Kind::PictureBox,
            .name = name,
            .box = box,
            .tabIndex = tab,
            .picture = std::move(content)};
}

// The box is one pixel thick and a black bar fills it. The bar starts at 0, 0 because it is placed
// within the box, not on the form.
Control line(ControlName name, forms::Point start, int length) {
    constexpr int thickness = forms::twipsPerPixel;
    return {.kind = Kind::Line,
            .name = name,
            .box = {start.x, start.y, length, thickness},
            .picture = {.bars = {{{0, 0, length, thickness}, forms::black}}}};
}

} // namespace controls
