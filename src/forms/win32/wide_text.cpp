/*
 * Converts text between UTF-8 and the UTF-16 of the Windows API, each way in two passes: one to
 * learn the length, one to fill the string.
 */
#include "forms/win32/wide_text.h"

#include <windows.h>

namespace forms::win32 {

std::wstring toWide(std::string_view utf8) {
    const auto convert = [utf8](wchar_t* target, int room) {
        return MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), target,
                                   room);
    };
    // A room of 0 only asks for the length: "Да", 4 bytes, gives 2. The source length is explicit,
    // so no terminator is counted, and empty input ends as an empty string.
    const int length = convert(nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    convert(wide.data(), length);
    return wide;
}

std::string toUtf8(std::wstring_view wide) {
    const auto convert = [wide](char* target, int room) {
        return WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), target,
                                   room, nullptr, nullptr);
    };
    const int length = convert(nullptr, 0);
    std::string utf8(static_cast<std::size_t>(length), '\0');
    convert(utf8.data(), length);
    return utf8;
}

} // namespace forms::win32
