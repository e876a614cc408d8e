/*
 * Runs the four triangle solvers on tables of typed texts and compares the stored results with
 * expected ones. Each table goes through check, which gives every example a fresh store and
 * expects either a DataError or one result per listed slot. Results are compared as displayed
 * text, or within a small tolerance where the last digit may vary between maths libraries. Three
 * further tests sweep many angles for rounding trouble, or ask whether a second triangle exists.
 */
#include "cases/adjacent_angles.h"
#include "cases/included_angle.h"
#include "cases/opposite_angle.h"
#include "cases/three_sides.h"
#include "shared/number_text.h"

#include <gtest/gtest.h>

namespace {

struct Example {
    std::string name;
    TypedTexts typed;
    /// One text for each slot under test. With "~" before it, its last digit is the maths
    /// library's.
    std::vector<std::string> shown;
};

// An empty list stands for an expected DataError, so an example that leaves out its results would
// be taken as refused.
const std::vector<std::string> refused;

void expectShown(Quantity actual, const std::string& expected) {
    if (!expected.starts_with('~')) {
        EXPECT_EQ(writeNumber(actual, "."), expected);
        return;
    }
    const double number = readNumber(expected.substr(1)).number();
    // The value of one unit in the 15th significant digit. For 26.8328157299975 the logarithm
    // rounds down to 1, giving 1E-13 and a tolerance of 1.5E-13. The expected number must be above
    // 0 for the logarithm to exist.
    const double lastDigit = std::pow(10, std::floor(std::log10(number)) - 14);
    EXPECT_NEAR(actual.number(), number, 1.5 * lastDigit);
}

void check(Solver solve, const std::vector<Slot>& slots, const std::vector<Example>& examples) {
    for (const Example& example : examples) {
        SCOPED_TRACE(example.name);
        ResultsStore store;
        if (example.shown == refused) {
            EXPECT_THROW(solve(example.typed, store), DataError);
            continue;
        }
        EXPECT_NO_THROW(solve(example.typed, store));
        // The texts pair with the slots by position. A row with too few texts throws here, while
        // surplus ones go unnoticed.
        for (std::size_t i = 0; i < slots.size(); ++i)
            expectShown(store[slots[i]], example.shown.at(i));
    }
}

// Writes whole seconds of arc as a packed angle, without passing through a double. 116315 seconds
// are 32°18′35″, so the text is "321835e-4", which reads as 32.1835.
std::string packed(int seconds) {
    return std::to_string(seconds / 3600 * 10000 + seconds / 60 % 60 * 100 + seconds % 60) + "e-4";
}

// clang-format off

TEST(ThreeSides, Examples) {
    using namespace three_sides::slot;
    // The sides are typed as a, b, c. Flat triangles are accepted: 1, 1, 2 gives 0, 0 and 180. As
    // doubles, 0.1 + 0.2 is slightly more than 0.3, hence the tiny area and 179.5959 instead of
    // 180. Sides of 1E150 have squares that fit a double, but the square of 1E200 does not.
    check(three_sides::solve, {packedA, packedB, packedC, area}, {
        {"right",              {"3", "4", "5"},             {"36.5211", "53.0748", "90", "6"}},
        {"acute",              {"7", "8", "9"},             {"48.1122", "58.2442", "73.2354", "~26.8328157299975"}},
        {"exactly 120",        {"3", "5", "7"},             {"21.4712", "38.1247", "120", "~6.4951905283833"}},
        {"obtuse at A",        {"7", "3", "5"},             {"120", "21.4712", "38.1247", "~6.49519052838329"}},
        {"obtuse at B",        {"5", "7", "3"},             {"38.1247", "120", "21.4712", "~6.49519052838329"}},
        {"huge",               {"1E150", "1E150", "1E150"}, {"60", "60", "60", "~4.33012701892219E+299"}},
        {"straight at C",      {"1", "1", "2"},             {"0", "0", "180", "0"}},
        {"straight at A",      {"2", "1", "1"},             {"180", "0", "0", "0"}},
        {"all but flat",       {"0.1", "0.2", "0.3"},       {"0", "0", "179.5959", "~3.33200126493365E-10"}},
        {"sides too short",    {"1", "1", "3"},             refused},
        {"nothing typed",      {"", "", ""},                refused},
        {"a zero side",        {"0", "4", "4"},             refused},
        {"a negative side",    {"3", "4", "-5"},            refused},
        {"all sides negative", {"-3", "-4", "-5"},          refused},
        {"squares overflow",   {"1E200", "1E200", "1E200"}, refused},
    });
}

TEST(IncludedAngle, Examples) {
    using namespace included_angle::slot;
    // Typed as a, b and the angle C. 179.6 is 179° and 60′, hence 180°, and 179.9999 comes to more
    // than 180°. Shown angles are truncated one by one, so they may add up to a second less than
    // 180°. In "c vanishes" the cosine rounds to 1, and the law of cosines leaves 4 + 4 - 8 = 0
    // for the square of c.
    check(included_angle::solve, {sideC, packedA, packedB, area}, {
        {"right",            {"3", "4", "90"},         {"5", "36.5211", "53.0748", "6"}},
        {"obtuse at A",      {"10", "7", "32.1835"},   {"~5.53859540476238", "105.1142", "42.2942", "~18.707351942008"}},
        {"no seconds",       {"3", "4", "30.45"},      {"~2.09146984773033", "47.1019", "102.044", "~3.06775851646231"}},
        {"straight at A",    {"3", "1", "0.0000001"},  {"2", "180", "0", "~7.27220521664303E-09"}},
        {"180",              {"3", "4", "180"},        refused},
        {"reads as 180",     {"3", "4", "179.6"},      refused},
        {"reads above 180",  {"3", "4", "179.9999"},   refused},
        {"no angle",         {"3", "4", ""},           refused},
        {"a negative angle", {"3", "4", "-30"},        refused},
        {"a zero side",      {"0", "4", "30"},         refused},
        {"a negative side",  {"3", "-4", "30"},        refused},
        {"c vanishes",       {"2", "2", "0.0000001"},  refused},
        {"area overflows",   {"1E200", "1E200", "90"}, refused},
    });
    // Only the angles are compared here, both of which truncate to 0.
    check(included_angle::solve, {packedA, packedB}, {
        {"a second below 180", {"3", "4", "179.5959"}, {"0", "0"}},
    });
}

TEST(AdjacentAngles, Examples) {
    using namespace adjacent_angles::slot;
    // Typed as a and the angles B and C beside it. A is what they leave of 180°: 30 and 45 give
    // 105.
    check(adjacent_angles::solve, {sideB, sideC, packedA, area}, {
        {"scalene",          {"10", "30", "45"},        {"~5.17638090205041", "~7.32050807568876", "105", "~18.3012701892219"}},
        {"exactly 60",       {"10", "60", "60"},        {"10", "10", "60", "~43.3012701892219"}},
        {"sum above 180",    {"10", "100", "100"},      refused},
        {"reads as 180",     {"10", "179.6", "0.0001"}, refused},
        {"a zero side",      {"0", "30", "45"},         refused},
        {"no B",             {"10", "", "45"},          refused},
        {"a negative C",     {"10", "30", "-45"},       refused},
        {"area overflows",   {"1E308", "30", "45"},     refused},
    });
    // 90.75 is 91°15′, so with 30° it leaves 58°45′, shown as 58.45. In the last row 179°59′58″
    // and 1″ leave exactly one second.
    check(adjacent_angles::solve, {packedA}, {
        {"with seconds",     {"10", "32.1835", "45"},      {"102.4125"}},
        {"75 minutes",       {"10", "30", "90.75"},        {"58.45"}},
        {"one second left",  {"10", "179.5958", "0.0001"}, {"0.0001"}},
    });
}

TEST(OppositeAngle, Examples) {
    using namespace opposite_angle::slot;
    // Typed as a, b and the angle A. What matters is the height b·sin A: for 20 and 30° it is 10,
    // so 9.999 cannot reach the third side and 10 gives a right angle at B. 390° has the same sine
    // as 30° and must be refused for its size. Where two triangles fit, these slots hold the one
    // with the acute B.
    check(opposite_angle::solve, {sideC, packedB, packedC, area}, {
        {"two solutions",      {"5", "7", "30"},         {"~9.63289204076251", "44.2537", "105.3422", "~16.8575610713344"}},
        {"one solution",       {"7", "5", "30"},         {"~10.8684754342332", "20.5529", "129.043", "~13.5855942927915"}},
        {"right at B",         {"10", "20", "30"},       {"~17.3205080756888", "90", "60", "~86.6025403784438"}},
        {"equal sides",        {"7", "7", "60"},         {"7", "60", "60", "~21.2176223927187"}},
        {"a just too short",   {"9.999", "20", "30"},    refused},
        {"obtuse, a < b",      {"5", "5.5", "120"},      refused},
        {"obtuse, a = b",      {"7", "7", "120"},        refused},
        {"right, a = b",       {"7", "7", "90"},         refused},
        {"reads as 90, a = b", {"7", "7", "89.6"},       refused},
        {"c would be below 0", {"1.000000000000001", "1", "120"}, refused},
        {"reads as 180",       {"7", "5", "179.6"},      refused},
        {"beyond a full turn", {"7", "5", "390"},        refused},
        {"no a",               {"", "5", "30"},          refused},
        {"no b",               {"5", "", "30"},          refused},
        {"no angle",           {"7", "5", ""},           refused},
        {"negative sides",     {"-7", "-5", "30"},       refused},
        {"area overflows",     {"1E200", "1E150", "30"}, refused},
    });
    check(opposite_angle::solve, {sideC, packedB, packedC}, {
        {"obtuse, a > b",      {"7", "5", "120"},        {"~2.99999999999998", "38.1247", "21.4712"}},
    });
    // In the second row the sine of B comes out a few units of 1E-15 above 1. That must count as a
    // right angle, not as a refusal.
    check(opposite_angle::solve, {packedB, packedC}, {
        {"a second below 180", {"7", "5", "179.5959"},   {"0", "0"}},
        {"sine just above 1",  {"9.99999999999995", "20", "30"}, {"90", "60"}},
    });
    // The second triangle takes the obtuse B. Its C, 55.262, is 55°26′20″: the text drops the
    // trailing zero.
    check(opposite_angle::solve, {secondSideC, secondPackedB, secondPackedC}, {
        {"second solution",    {"6", "14", "25"},        {"~11.6917219679847", "99.3339", "55.262"}},
    });
}

// clang-format on

TEST(AdjacentAngles, RefusesEveryPairThatAddsUpTo180) {
    ResultsStore store;
    // Tries each whole minute from 0°01′ to 179°59′ for B, with C as the exact remainder. Rounding
    // in radians must not leave a sliver for A. The assertion stops at the first pair that is
    // accepted.
    for (int B = 60; B < 180 * 3600; B += 60)
        ASSERT_THROW(adjacent_angles::solve({"10", packed(B), packed(180 * 3600 - B)}, store),
                     DataError)
            << packed(B);
}

TEST(OppositeAngle, TellsWhetherThereIsASecondTriangle) {
    // A second triangle needs b·sin A < a < b. For 20 and 30° the height is 10, so 10.001 has one
    // and 10 has none. "7" and "7.0" differ as texts but are equal sides.
    const std::vector<std::pair<TypedTexts, bool>> table{
        {{"5", "7", "30"}, true},    {{"10.001", "20", "30"}, true}, {{"7", "5", "30"}, false},
        {{"7", "7.0", "60"}, false}, {{"10", "20", "30"}, false},
    };
    for (const auto& [typed, second] : table) {
        ResultsStore store;
        opposite_angle::solve(typed, store);
        // The question is answered from the store, so solve has to fill it first.
        EXPECT_EQ(opposite_angle::hasSecondTriangle(store), second)
            << testing::PrintToString(typed);
    }
}

TEST(OppositeAngle, RoundingNeverMakesASecondTriangleWithoutASide) {
    using namespace opposite_angle;
    ResultsStore store;
    for (int A = 60; A < 90 * 3600; A += 60) {
        // This b is the next double above 1, so a is shorter than b by the least possible amount.
        // The second triangle's side c is then almost 0, and rounding could bring it to 0 or
        // below.
        solve({"1", "1.0000000000000002", packed(A)}, store);
        // Either answer about a second triangle is accepted, but if there is one its side must be
        // positive.
        ASSERT_FALSE(hasSecondTriangle(store) && store[slot::secondSideC] <= 0) << packed(A);
    }
}

} // namespace
