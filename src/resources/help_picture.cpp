/*
 * Builds the help picture, two numbered rules in Russian, from separately placed pieces of text
 * and two black bars that serve as underlines.
 */
#include "resources/help_picture.h"

forms::Picture helpPicture() {
    using namespace forms;
    constexpr Font times{Face::TimesNewRoman, 60};
    constexpr Font arial{Face::Arial, 60};

    // The bar starts 7 units below the baseline. From 525 to 821 at baseline 123 it lies at (525,
    // 130), 296 wide and 3 high.
    const auto underline = [](int from, int to, int baseline) {
        return Picture::Bar{{from, baseline + 7, to - from, 3}, black};
    };

    // One unit is 4 twips, so text rows 69 units apart are 276 twips apart.
    Picture picture{.twipsPerUnit = 4};
    picture.bars = {underline(525, 821, 123), underline(180, 396, 330)};
    // clang-format off
    picture.texts = {
        //  x    y   font   text
        {{ 90,  54}, times, "1)"},
        {{140,  54}, arial, " "},
        {{180,  54}, times, "Проверьте раскладку клавиатуры:"},
        {{180, 123}, times, "должна быть английской."},
        {{ 90, 261}, times, "2)"},
        {{140, 261}, arial, " "},
        {{180, 261}, times, "Правило ввода углов."},
        {{180, 330}, times, "Пример:"},
        {{180, 399}, times, "32"},
        {{240, 399}, times, "˚"},
        {{260, 399}, times, "18"},
        {{321, 399}, times, "΄"},
        {{339, 399}, times, "35"},
        {{400, 399}, times, "˝"},
        {{434, 399}, times, "="},
        {{483, 399}, times, "32.1835"},
    };
    // clang-format on
    return picture;
}
