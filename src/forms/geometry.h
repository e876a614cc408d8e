#pragma once

namespace forms {

/// Forms are laid out in twips, 1/1440 inch. A logical pixel is 1/96 inch.
inline constexpr int logicalDpi = 96;
inline constexpr int twipsPerPixel = 15;

struct Point {
    int x = 0, y = 0;
};

struct Size {
    int width = 0, height = 0;
};

struct Rect {
    int left = 0, top = 0, width = 0, height = 0;

    int right() const { return left + width; }
    int bottom() const { return top + height; }
    bool operator==(const Rect&) const = default;
};

int toPixels(int twips, int dpi);

/// Never thinner than one pixel, so that an underline cannot vanish.
Rect toPixels(Rect twips, int dpi);

/// How far a window's frame reaches beyond its client area.
struct Margins {
    int left = 0, top = 0, right = 0, bottom = 0;
};

/// Moves a client area as little as it takes for the whole window to be on the screen.
/// On a screen that is too small, the title bar stays within reach.
Rect movedOntoScreen(Rect client, Margins frame, Rect screen);

} // namespace forms
