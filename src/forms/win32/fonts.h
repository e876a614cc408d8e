#pragma once

#include "forms/appearance.h"
#include "forms/win32/handles.h"

#include <map>
#include <string_view>

namespace forms::win32 {

/// Every font in use, made once and released when the program ends. Sizes are in pixels.
class Fonts {
public:
    /// The screen's resolution, which is fixed for the life of the process.
    int dpi() const { return GetDeviceCaps(screen_.get(), LOGPIXELSY); }

    HFONT handle(Font font);
    Size measureLine(std::string_view line, Font font);

private:
    const wchar_t* faceName(Font font) const;

    Owned<HDC, DeleteDC> screen_{CreateCompatibleDC(nullptr)};
    std::map<Font, Owned<HFONT, DeleteObject>> fonts_;
};

} // namespace forms::win32
