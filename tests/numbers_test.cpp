#include "shared/angles.h"
#include "shared/number_text.h"

#include <gtest/gtest.h>

namespace {

template <class From, class To>
using Table = std::vector<std::pair<From, To>>;

TEST(Quantity, RefusesWhatIsNotAFiniteNumber) {
    EXPECT_THROW(Quantity(1) / 0, DataError);
    EXPECT_THROW(Quantity(0) / Quantity(), DataError);
    EXPECT_THROW(sqrt(Quantity(-1E-300)), DataError);
    EXPECT_THROW(Quantity(1E200) * 1E200, DataError);
    EXPECT_THROW(Quantity(-1E308) - 1E308, DataError);
    EXPECT_EQ((Quantity(1E-200) * 1E-200).number(), 0);
}

TEST(NumberInput, TakesTheNumberAtTheStart) {
    const std::string zeros(100'000, '0');
    // clang-format off
    const Table<std::string, double> table{
        {"3.50", 3.5}, {" \t 7", 7}, {"+2", 2}, {"-2", -2}, {".5", 0.5}, {"5.", 5},
        {"1e3", 1000}, {"1.5E-2", 0.015}, {"3e", 3}, {"3e+", 3}, {"3abc", 3}, {"2,5", 2},
        {"1.2.3", 1.2}, {"3 4", 3},
        {"", 0}, {"abc", 0}, {"три", 0}, {".", 0}, {"-", 0}, {"+-3", 0}, {"--3", 0}, {"e5", 0},
        {"inf", 0}, {"-inf", 0}, {"nan", 0}, {"0x10", 0},
        {"1.7976931348623157E+308", 1.7976931348623157E+308}, {"5e-324", 5e-324},
        {"1e-400", 0}, {"1e-99999999999999999999", 0}, {"0e999999", 0}, {"1e-1" + zeros, 0},
        {"0." + zeros + "1", 0}, {"0." + zeros + "1e400", 0}, {zeros + "3", 3},
        {"1" + zeros + "e-100000", 1}, {"0." + zeros + "1e100001", 1},
    };
    // clang-format on
    for (const auto& [text, number] : table)
        EXPECT_EQ(readNumber(text).number(), number) << text.substr(0, 40);
}

TEST(NumberInput, RefusesANumberBeyondADouble) {
    const std::string zeros(100'000, '0');
    for (const std::string& text : std::vector<std::string>{
             "1E+309", "-1.8e308", "0.001e312x", "1" + zeros, "1" + zeros + "e-400", "1e1" + zeros})
        EXPECT_THROW(readNumber(text), DataError) << text.substr(0, 40);
}

TEST(NumberOutput, ShowsFifteenDigitsWithTheGivenSeparator) {
    const Table<Quantity, std::string> table{
        {Quantity(), ""},
        {-0.0, "0"},
        {1234567, "1234567"},
        {36.521100000000004, "36,5211"},
        {-2.0 / 3, "-0,666666666666667"},
        {0.0001, "0,0001"},
        {0.00009, "9E-05"},
        {999999999999999.0, "999999999999999"},
        {999999999999999.9, "1E+15"},
        {4.330127018922193E+299, "4,33012701892219E+299"},
    };
    for (const auto& [quantity, text] : table)
        EXPECT_EQ(writeNumber(quantity, ","), text);
}

TEST(Angles, PackedAnglesReadAsMeant) {
    const Table<double, double> table{
        {30.45, 30.75}, {-30.45, -30.75}, {10.1, 10 + 10.0 / 60},
        {179.6, 180},   {90.75, 91.25},   {32.1835, 32 + 18.0 / 60 + 35.0 / 3600},
    };
    for (const auto& [packed, degrees] : table)
        EXPECT_NEAR(radiansToDegrees(packedToRadians(packed)).number(), degrees, 1E-12) << packed;
}

TEST(Angles, PackingTruncatesSecondsButNotRoundingNoise) {
    const Table<double, std::string> table{
        {36.869897645844055, "36.5211"}, {89.9999991462264, "89.5959"}, {-30.5, "-30.3"},
        {119.99999999999993, "120"},     {-59.999999999999986, "-60"},
    };
    for (const auto& [degrees, packed] : table)
        EXPECT_EQ(writeNumber(degreesToPacked(degrees), "."), packed);
}

TEST(Angles, EveryWholeSecondComesBackAsTyped) {
    for (int second = 0; second < 180 * 3600; ++second) {
        const int digits = second / 3600 * 10000 + second / 60 % 60 * 100 + second % 60;
        const double typed = digits / 10000.0;
        const Quantity back = degreesToPacked(radiansToDegrees(packedToRadians(typed)));
        ASSERT_EQ(writeNumber(back, "."), writeNumber(typed, "."));
    }
}

} // namespace
