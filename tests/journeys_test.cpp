/*
 * Walks through whole sessions of a program that solves triangles, finding buttons and values by
 * the Russian captions on screen and checking windows, texts and focus. The table `cases` holds
 * one worked example for each of four kinds of given data, and `forEachCase` runs the same journey
 * on each, opened at its input form. `solve` fills in that form and asks for the result, which
 * opens an answers window whose values stay blank until the output button is clicked. Tests that
 * concern one kind of data pick it by a named reference into the table.
 */
#include "shared/messages.h"
#include "user.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using driver::Key;
using driver::Request;
using driver::Window;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using Answer = User::Answer;

const std::string menuTitle = "Главное меню";
const std::string answersTitle = "Ответы";
const std::string helpTitle = "Справка";
const std::string output = "Вывод ответов";
const std::string menuHelp = "справка";
const std::string menuExit = "выход";

/// The captions that lead through one case, and one example of it.
struct Case {
    // `compute`, `help` and `inputMenu` are clicked on the input form, `exit`, `answerMenu` and
    // `repeat` on the answers. `repeat` leads back to an empty input form, the two menu captions
    // to the menu.
    std::string menuButton, inputTitle, compute, help, inputMenu, exit, answerMenu, repeat;
    std::vector<std::string> typed;
    /// A value of 14 digits stands for one of 15, whose last is the maths library's.
    std::vector<std::pair<std::string, std::string>> rightOfCaption;
};

// Angles read as degrees, a point, then two digits each for minutes and seconds, with closing
// zeros dropped. The triangle 13, 14, 15 has an angle of 53.1301 degrees, or 53 degrees 7 minutes
// 48 seconds, shown as 53.0748; 55.262 is 55 degrees 26 minutes 20 seconds. The typed texts also
// pin down how loose input is read: 3.50 comes back as 3.5, 90abc as 90 and 14,9 as 14.
const std::vector<Case> cases{
    {.menuButton = "двум сторонам и углу между ними",
     .inputTitle = "Велмаро по двум сторонам и углу между ними",
     .compute = "Вычислить",
     .help = "Справка",
     .inputMenu = "выход в главное меню",
     .exit = "Выход",
     .answerMenu = "Выход в главное меню",
     .repeat = "Повторить вычисления",
     .typed = {"3.50", "12", "90abc"},
     .rightOfCaption = {{"сторона а", "3.5"},
                        {"сторона  b", "12"},
                        {"угол  С", "90"},
                        {"сторона  с", "12.5"},
                        {"угол  B", "73.4423"},
                        {"угол  А", "16.1536"},
                        {"площадь", "21"}}},
    {.menuButton = "по стороне и двум прилежащим углам ",
     .inputTitle = "Велмаро по стороне и двум углам",
     .compute = "Вычислить",
     .help = "справка",
     .inputMenu = "Выход в главное меню",
     .exit = "выход",
     .answerMenu = "выход в главное меню",
     .repeat = "повторить вычисления",
     .typed = {"10", "30", "45"},
     .rightOfCaption = {{"сторона  а", "10"},
                        {"угол  b", "30"},
                        {"угол  с", "45"},
                        {"сторона  b", "5.1763809020504"},
                        {"угол  а", "105"},
                        {"сторона  с", "7.3205080756887"},
                        {"Площадь", "18.301270189221"}}},
    {.menuButton = "трем сторонам",
     .inputTitle = "Велмаро по трем сторонам",
     .compute = "вычислить",
     .help = "справка",
     .inputMenu = "выход в главное меню",
     .exit = "выход",
     .answerMenu = "выход в главное меню",
     .repeat = "повторить вычисления",
     .typed = {"13", "14,9", "15"},
     .rightOfCaption = {{"сторона  а", "13"},
                        {"сторона  b", "14"},
                        {"сторона  с", "15"},
                        {"угол  А", "53.0748"},
                        {"угол  B", "59.2923"},
                        {"угол  С", "67.2248"},
                        {"площадь", "84"}}},
    {.menuButton = "двум сторонам и углу",
     .inputTitle = "Велмаро по двум сторонам и углу, противолежащему одной из них",
     .compute = "вычислить",
     .help = "справка",
     .inputMenu = "выход в главное меню",
     .exit = "Выход",
     .answerMenu = "Выход в главное меню",
     .repeat = "повторить вычисления",
     .typed = {"6", "14", "25"},
     .rightOfCaption = {{"Сторона  а", "6"},
                        {"Сторона  b", "14"},
                        {"Угол  А", "25"},
                        {"Сторона с", "11.691721967984"},
                        {"Угол  B", "99.3339"},
                        {"Угол  С", "55.262"},
                        {"Площадь", "40.484408921603"}}},
};
// These depend on the order of the table. They must stay references, because one journey tells its
// case by comparing addresses.
const Case& includedAngle = cases[0];
const Case& adjacentAngles = cases[1];
const Case& threeSides = cases[2];
const Case& oppositeAngle = cases[3];

void forEachCase(const std::function<void(User&, const Case&)>& journey) {
    for (const Case& each : cases)
        User::takes([&](User& user) {
            SCOPED_TRACE(each.inputTitle);
            user.clickButton(each.menuButton);
            journey(user, each);
        });
}

void solve(User& user, const Case& which, const std::vector<std::string>& typed) {
    user.fillIn(typed);
    user.clickButton(which.compute);
}

void expectValue(const User& user, std::string shown, const std::string& expected) {
    // Fourteen digits and a point make 15 characters, fifteen digits make 16. So 18.3012701892219
    // loses its last digit before it is compared with 18.301270189221, while a short value such as
    // 12.5 is compared whole.
    if (expected.size() == 15 && shown.size() == 16)
        shown.pop_back();
    EXPECT_EQ(shown, user.localised(expected));
}

void expectAnswers(User& user, const Case& which) {
    // The table lists the given values too, so this also checks that the input was read as meant.
    for (const auto& [caption, value] : which.rightOfCaption)
        expectValue(user, user.rightOf(caption), value);
}

void expectNoAnswers(User& user, const Case& which) {
    for (const auto& [caption, value] : which.rightOfCaption)
        EXPECT_EQ(user.rightOf(caption), "") << caption;
}

void expectNothingCutOff(const Window& window) {
    for (const driver::Control& control : window.controls)
        EXPECT_FALSE(control.cutOff) << window.title << ": " << control.text;
}

// Looks only at the front window. A text box is told by its content, so an empty one with the
// focus gives an empty string, not `nothing`.
std::string focused(User& user) {
    for (const driver::Control& control : user.front().controls)
        if (control.focused)
            return control.kind == forms::Kind::PictureBox ? "picture" : control.text;
    return "nothing";
}

TEST(Journey, EachCaseIsSolvedRepeatedAndLeft) {
    forEachCase([](User& user, const Case& which) {
        // The order matters: `repeat` leads back to the input form, where the second round starts,
        // and `answerMenu` then ends on the menu.
        for (const std::string& leave : {which.repeat, which.answerMenu}) {
            EXPECT_EQ(user.form().title, which.inputTitle);
            EXPECT_THAT(user.textBoxes(), Each(IsEmpty()));
            solve(user, which, which.typed);
            EXPECT_EQ(user.front().title, answersTitle);
            expectNoAnswers(user, which);
            user.clickButton(output);
            expectAnswers(user, which);
            user.clickButton(leave);
        }
        EXPECT_EQ(user.form().title, menuTitle);
        user.clickButton(which.menuButton);
        solve(user, which, which.typed);
        // The third visit must not show the values of the earlier rounds.
        expectNoAnswers(user, which);
    });
}

TEST(Journey, RefusedDataStayUntilTheMenuButton) {
    forEachCase([](User& user, const Case& which) {
        // The middle value is a side in three cases and an angle in one, so a negative there must
        // be refused in all four.
        solve(user, which, {"3", "-4", "5"});
        EXPECT_EQ(user.message(), messages::dataError);
        EXPECT_EQ(user.front().title, messages::applicationTitle);
        user.answer(Answer::Ok);
        user.clickButton(which.help);
        EXPECT_EQ(user.front().title, helpTitle);
        EXPECT_THAT(user.textBoxes(), ElementsAre("3", "-4", "5"));

        user.clickButton(which.inputMenu);
        user.clickButton(which.menuButton);
        EXPECT_THAT(user.textBoxes(), ElementsAre("", "", ""));
        EXPECT_EQ(user.windows().size(), 2U) << "the help window stays open";
    });
}

TEST(Journey, OnlyYesEndsTheProgram) {
    forEachCase([](User& user, const Case& which) {
        solve(user, which, which.typed);
        user.clickButton(output);
        user.clickButton(which.exit);
        EXPECT_EQ(user.message(), messages::exitQuestion);
        EXPECT_EQ(user.front().title, messages::exitTitle);
        user.answer(Answer::No);
        expectAnswers(user, which);

        user.clickButton(which.exit);
        user.answer(Answer::Yes);
        EXPECT_TRUE(user.hasLeft());
    });
}

TEST(Journey, ARequestToCloseAsksButLoggingOffDoesNot) {
    forEachCase([](User& user, const Case& which) {
        user.request(user.form(), Request::Close);
        EXPECT_EQ(user.message(), messages::exitQuestion);
        user.answer(Answer::No);
        solve(user, which, which.typed);
        user.request(user.form(), Request::Close);
        user.press(Key::Enter);
        EXPECT_TRUE(user.hasLeft()) << "Yes is the default";
    });
    User::takes([](User& user) {
        EXPECT_TRUE(user.logsOff());
        EXPECT_EQ(user.message(), "");
    });
}

TEST(Journey, TheRightColumnIsOnlyForASecondTriangle) {
    User::takes([](User& user) {
        const std::string c = "Сторона с", B = "Угол  B", C = "Угол  С";
        user.clickButton(oppositeAngle.menuButton);
        // With sides 6 and 14 and an angle of 25 degrees opposite the 6, the height 14 sin 25 is
        // about 5.92. The side of 6 is longer than that but shorter than 14, so two triangles fit,
        // with third sides of 13.68 on the left and 11.69 on the right.
        solve(user, oppositeAngle, oppositeAngle.typed);
        user.clickButton(output);
        expectValue(user, user.leftOf(c), "13.684896069041");
        expectValue(user, user.leftOf(B), "80.262");
        expectValue(user, user.leftOf(C), "74.3339");

        user.clickButton(oppositeAngle.repeat);
        // Here the height 20 sin 30 is exactly 10, the same as the first side, so there is one
        // triangle, with a right angle at B, and the right column stays blank.
        solve(user, oppositeAngle, {"10", "20", "30"});
        EXPECT_EQ(user.leftOf(c) + user.leftOf(B) + user.leftOf(C), "");
        user.clickButton(output);
        EXPECT_EQ(user.leftOf(B), "90");
        EXPECT_EQ(user.rightOf(c) + user.rightOf(B) + user.rightOf(C), "");
    });
}

TEST(Journey, TheKeyboardAloneWillDo) {
    User::takes([](User& user) {
        EXPECT_EQ(focused(user), "picture");
        user.press(Key::ShiftTab);
        EXPECT_EQ(focused(user), oppositeAngle.menuButton) << "the last tab stop";
        // Neither Enter on a focused button nor Escape may lead away from the menu.
        user.press(Key::Enter);
        user.press(Key::Escape);
        EXPECT_EQ(user.front().title, menuTitle);

        // The first Tab wraps round to the picture, the second reaches the first button, and Space
        // presses it.
        for (const Key key : {Key::Tab, Key::Tab, Key::Space})
            user.press(key);
        for (const std::string& text : includedAngle.typed) {
            user.type(text);
            // Enter must not move the focus, or the Tab after it would skip a box.
            user.press(Key::Enter);
            user.press(Key::Tab);
        }
        user.press(Key::Space);
        EXPECT_EQ(focused(user), "picture");
        for (const Key key : {Key::ShiftTab, Key::Space})
            user.press(key);
        expectAnswers(user, includedAngle);

        for (const Key key : {Key::ShiftTab, Key::Space})
            user.press(key);
        user.type("7");
        EXPECT_THAT(user.textBoxes(), ElementsAre("7", "", "")) << "back on the first tab stop";
    });
}

TEST(Journey, ATextOfAnyLengthIsReadWhole) {
    User::takes([](User& user) {
        user.clickButton(threeSides.menuButton);
        // These 40,002 characters are more than the 32,767 that a QLineEdit or a Windows edit
        // control takes by default.
        solve(user, threeSides, {std::string(40'000, '0') + "13", "14", "15"});
        user.clickButton(output);
        expectAnswers(user, threeSides);
    });
}

TEST(Journey, NothingIsCutOff) {
    // Long in digits and exponent, yet small enough that the product of the two sides, about
    // 1.6E+298, still fits a double, which ends near 1.8E+308.
    const std::string side = "1.23456789012345E+149", longerSide = "1.33456789012345E+149";
    const std::string angle = "44.4444444444444";
    forEachCase([&](User& user, const Case& which) {
        expectNothingCutOff(user.form());
        // For `oppositeAngle` the first side is shorter than the second but longer than the
        // height, so there are two triangles and both columns fill.
        solve(user, which,
              {side, &which == &adjacentAngles ? angle : longerSide,
               &which == &threeSides ? side : angle});
        user.clickButton(output);
        // Makes sure that the long value really is on show, or the check after it would prove
        // little.
        EXPECT_EQ(user.rightOf(which.rightOfCaption.front().first), user.localised(side));
        expectNothingCutOff(user.form());
    });
    User::takes([](User& user) {
        user.clickButton(menuHelp);
        expectNothingCutOff(user.form());
        expectNothingCutOff(user.front());
    });
}

TEST(Journey, AButtonLiesOnTopOfThePictureThatItTouches) {
    User::takes([](User& user) {
        user.clickButton(adjacentAngles.menuButton);
        solve(user, adjacentAngles, adjacentAngles.typed);
        // Clicks by place and not by caption, so the platform chooses the control; the answers
        // appear only if it is the output button.
        user.click(user.form(), {400, 216});
        expectAnswers(user, adjacentAngles);
    });
}

TEST(Journey, TheHelpWindowComesBackAsItFirstWas) {
    User::takes([](User& user) {
        user.clickButton(menuHelp);
        const Window first = user.front();
        EXPECT_EQ(first.title, helpTitle);
        user.request(user.form(), Request::Activate);
        EXPECT_EQ(focused(user), menuHelp) << "the menu has kept its focus";

        user.request(first, Request::Minimize);
        user.clickButton(menuHelp);
        EXPECT_EQ(user.front().handle, first.handle);
        EXPECT_FALSE(user.front().minimized);

        user.request(first, Request::Maximize);
        EXPECT_NE(user.front().client, first.client);
        // The handle in `first` is not used after this. Only its place is compared, to show that
        // the maximized size is not kept.
        user.request(first, Request::Close);
        EXPECT_EQ(user.windows().size(), 1U);
        user.clickButton(menuHelp);
        EXPECT_EQ(user.front().client, first.client);
    });
}

TEST(Journey, AMessageBoxBlocksEveryWindow) {
    User::takes([](User& user) {
        const std::string aboutErrors = "Ошибка";
        user.clickButton(menuHelp);
        const Window help = user.front();
        user.clickButton(help, aboutErrors);
        // A click on a blocked window must be lost, not saved up: after Ok the menu is still
        // there.
        user.clickButton(threeSides.menuButton);
        EXPECT_EQ(user.message(), messages::aboutErrors);
        user.answer(Answer::Ok);
        EXPECT_EQ(user.form().title, menuTitle);

        user.clickButton(menuExit);
        user.clickButton(help, aboutErrors);
        EXPECT_EQ(user.message(), messages::exitQuestion);
        user.answer(Answer::Yes);
        EXPECT_TRUE(user.hasLeft());
    });
}

} // namespace
