/*
 * Checks two pieces of layout arithmetic without opening a window, with numbers that can be worked
 * out by hand.
 */
#include "forms/text_fitting.h"

#include <gtest/gtest.h>

namespace {

using namespace forms;

TEST(TextFitting, WrapsAtBlanksAndThenShrinks) {
    const auto squareLetters = [](std::string_view line, Font font) {
        return Size{static_cast<int>(line.size()) * font.size, font.size};
    };
    // Ten letters by two lines, at its full size of 10 pixels.
    const Control label{.kind = Kind::Label, .box = {0, 0, 1500, 300}, .font = {.size = 150}};

    struct Row {
        std::string text, lines;
        int size;
    };
    // Fifteen letters in 100 pixels leave 6 each. The last text would need three lines at 10 or 9,
    // but at 8 its first twelve letters take 96 pixels, and two lines fit.
    for (const Row& row : std::vector<Row>{
             {"", "", 10},
             {"side  a ", "side  a ", 10},
             {"one two  three ", "one two\nthree ", 10},
             {"exactly10! ", "exactly10!", 10},
             {"1,23456789E+299", "1,23456789E+299", 6},
             {"first second third", "first second\nthird", 8},
         }) {
        const FittedText fitted = fitText(row.text, label, logicalDpi, squareLetters);
        EXPECT_EQ(fitted.lines, row.lines);
        EXPECT_EQ(fitted.font.size, row.size) << row.text;
    }
}

TEST(Placement, MovesAWindowOnlyWhereItWouldNotFit) {
    const Rect client{385, 185, 500, 450};
    const Margins frame{2, 30, 2, 2};
    EXPECT_EQ(movedOntoScreen(client, frame, {0, 0, 1920, 1080}), client);
    // The frame's 2 pixels leave 798 - 500 = 298 and 598 - 450 = 148.
    EXPECT_EQ(movedOntoScreen(client, frame, {0, 0, 800, 600}), (Rect{298, 148, 500, 450}));
    // Where the screen is too small, the left and top edges win: 0 + 2 and 20 + 30.
    EXPECT_EQ(movedOntoScreen(client, frame, {0, 20, 400, 300}), (Rect{2, 50, 500, 450}));
}

} // namespace
