#include "forms/picture.h"

namespace forms {

Picture toPixels(Picture picture, int dpi) {
    // A unit of n twips comes out as large as one twip would at n times the resolution.
    const int unitDpi = dpi * picture.twipsPerUnit;
    const auto convert = [unitDpi](auto&... lengths) {
        ((lengths = toPixels(lengths, unitDpi)), ...);
    };
    for (Picture::Bar& bar : picture.bars)
        convert(bar.box);
    for (Picture::Stroke& stroke : picture.strokes)
        convert(stroke.from.x, stroke.from.y, stroke.to.x, stroke.to.y, stroke.width);
    for (Picture::Text& text : picture.texts)
        convert(text.baseline.x, text.baseline.y, text.font);
    return picture;
}

std::string spokenText(const Picture& picture) {
    std::string spoken;
    for (const Picture::Text& text : picture.texts)
        spoken.append(spoken.empty() ? "" : " ").append(text.text);
    return spoken;
}

} // namespace forms
