/*
 * Makes GDI fonts on demand and measures lines with them on a memory device context. Both drawing
 * and measuring go through handle, which on a miss picks a face, creates the font and keeps it, so
 * callers must not delete what they get.
 */
#include "forms/win32/fonts.h"

#include "forms/win32/wide_text.h"

namespace forms::win32 {

namespace {

// Returning 0 stops the enumeration, which then returns 0 itself: that is how hasCyrillicBitmaps
// learns of a match. Height less internal leading is the character height, the measure Font::size
// uses.
int CALLBACK continueUnlessOfSize(const LOGFONTW*, const TEXTMETRICW* metrics, DWORD, LPARAM size) {
    return metrics->tmHeight - metrics->tmInternalLeading != size;
}

/// "MS Sans Serif" is a set of bitmaps: in a few sizes, and in Cyrillic only on some systems.
bool hasCyrillicBitmaps(HDC dc, int size) {
    LOGFONTW family{.lfCharSet = RUSSIAN_CHARSET, .lfFaceName = L"MS Sans Serif"};
    return EnumFontFamiliesExW(dc, &family, continueUnlessOfSize, size, 0) == 0;
}

} // namespace

const wchar_t* Fonts::faceName(Font font) const {
    if (font.face == Face::TimesNewRoman)
        return L"Times New Roman";
    if (font.face == Face::SansSerif && hasCyrillicBitmaps(screen_.get(), font.size))
        return L"MS Sans Serif";
    return L"Arial";
}

HFONT Fonts::handle(Font font) {
    // A miss adds an empty entry. If creating the font fails it stays empty, and the next call
    // tries again.
    auto& made = fonts_[font];
    if (!made) {
        const bool serif = font.face == Face::TimesNewRoman;
        // A negative height asks for a character height, a positive one for a cell height.
        made.reset(CreateFontW(-font.size, 0, 0, 0, font.style == Style::Bold ? FW_BOLD : FW_NORMAL,
                               font.style == Style::Italic, FALSE, FALSE, RUSSIAN_CHARSET,
                               OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                               serif ? FF_ROMAN : FF_SWISS, faceName(font)));
    }
    return made.get();
}

Size Fonts::measureLine(std::string_view line, Font font) {
    const Selection selection(screen_.get(), handle(font));
    const std::wstring wide = toWide(line);
    SIZE size{};
    GetTextExtentPoint32W(screen_.get(), wide.data(), static_cast<int>(wide.size()), &size);
    return {size.cx, size.cy};
}

} // namespace forms::win32
