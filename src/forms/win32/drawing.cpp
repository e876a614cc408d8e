/*
 * Paints a picture on a GDI device context, bars first, then strokes, then texts. A pen lives for
 * one stroke, while fonts come from the cache in Fonts and stay owned there.
 */
#include "forms/win32/drawing.h"

#include "forms/win32/wide_text.h"

namespace forms::win32 {

COLORREF toColorRef(Colour colour) {
    return RGB(colour.red, colour.green, colour.blue);
}

HBRUSH brush(HDC dc, Colour colour) {
    SetDCBrushColor(dc, toColorRef(colour));
    // The stock brush takes its colour from the device context, so another call for the same
    // context changes it.
    return static_cast<HBRUSH>(GetStockObject(DC_BRUSH));
}

void draw(HDC dc, const Picture& picture, Fonts& fonts) {
    for (const Picture::Bar& bar : picture.bars) {
        const RECT box{bar.box.left, bar.box.top, bar.box.right(), bar.box.bottom()};
        FillRect(dc, &box, brush(dc, bar.colour));
    }
    for (const Picture::Stroke& stroke : picture.strokes) {
        const Owned<HPEN, DeleteObject> pen{
            CreatePen(PS_SOLID, stroke.width, toColorRef(stroke.colour))};
        // Declared after the pen and so destroyed before it: the pen is out of the device context
        // by the time it is deleted.
        const Selection selection(dc, pen.get());
        MoveToEx(dc, stroke.from.x, stroke.from.y, nullptr);
        LineTo(dc, stroke.to.x, stroke.to.y);
    }
    // Lets bars and strokes show through between the letters.
    SetBkMode(dc, TRANSPARENT);
    const UINT usualAlignment = SetTextAlign(dc, TA_BASELINE);
    for (const Picture::Text& text : picture.texts) {
        const Selection selection(dc, fonts.handle(text.font));
        const std::wstring wide = toWide(text.text);
        SetTextColor(dc, toColorRef(text.colour));
        TextOutW(dc, text.baseline.x, text.baseline.y, wide.data(), static_cast<int>(wide.size()));
    }
    SetTextAlign(dc, usualAlignment);
}

} // namespace forms::win32
