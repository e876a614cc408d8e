/*
 * Converts twips to whole pixels and shifts a client area so that its framed window lies on the
 * screen.
 */
#include "forms/geometry.h"

#include <algorithm>
#include <cmath>

namespace forms {

int toPixels(int twips, int dpi) {
    // At 96 dpi, 100 twips make 6.67 and so 7 pixels.
    return static_cast<int>(std::lround(twips * dpi / 1440.0));
}

Rect toPixels(Rect twips, int dpi) {
    return {toPixels(twips.left, dpi), toPixels(twips.top, dpi),
            std::max(toPixels(twips.width, dpi), 1), std::max(toPixels(twips.height, dpi), 1)};
}

Rect movedOntoScreen(Rect client, Margins frame, Rect screen) {
    // Right and bottom go first: the left and top limits, applied last, win when not everything
    // fits.
    client.left = std::min(client.left, screen.right() - frame.right - client.width);
    client.top = std::min(client.top, screen.bottom() - frame.bottom - client.height);
    client.left = std::max(client.left, screen.left + frame.left);
    client.top = std::max(client.top, screen.top + frame.top);
    return client;
}

} // namespace forms
