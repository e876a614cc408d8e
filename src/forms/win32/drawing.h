#pragma once

#include "forms/picture.h"
#include "forms/win32/fonts.h"

namespace forms::win32 {

COLORREF toColorRef(Colour colour);

/// The device context's own brush, which needs no releasing.
HBRUSH brush(HDC dc, Colour colour);

/// The picture is in pixels.
void draw(HDC dc, const Picture& picture, Fonts& fonts);

} // namespace forms::win32
