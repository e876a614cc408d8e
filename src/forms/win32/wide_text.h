/*
 * Converts text between the UTF-8 used by the forms and the UTF-16 that the wide Windows functions
 * take.
 */
#pragma once

#include <string>
#include <string_view>

namespace forms::win32 {

std::wstring toWide(std::string_view utf8);
std::string toUtf8(std::wstring_view wide);

} // namespace forms::win32
