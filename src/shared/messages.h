/*
 * Keeps the Russian texts shown to the user in one place, as inline constants that many source
 * files can include.
 */
#pragma once

#include <string_view>

namespace messages {

inline constexpr std::string_view applicationTitle = "Велмаро";
inline constexpr std::string_view dataError = "Данные не введены или введены неправильно.";
inline constexpr std::string_view exitTitle = "Выход";
inline constexpr std::string_view exitQuestion = "Вы действительно хотите выйти?";
// The advice on the decimal point matches readNumber, which accepts no comma.
inline constexpr std::string_view aboutErrors =
    "Сообщение об ошибке появляется, если поле не заполнено или треугольника с такими данными не "
    "существует. Дробную часть числа отделяйте точкой.";

} // namespace messages
