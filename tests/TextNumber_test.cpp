// Reading numbers from typed text: the whole table of texts a child may type.
#include "common/TextNumber.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One row: the typed text and what each reader must make of it. The integer is listed apart
// because it is not simply the float cut off: "2,91" gives 2.91 but 3.
struct TypedText {
    std::string text;
    // Compared exactly, so fractions in the table need the L suffix; a plain 2.7 would be rounded
    // to double first.
    long double asFloat;
    std::int64_t asInt;
};

class TextNumberTable : public ::testing::TestWithParam<TypedText> {};

TEST_P(TextNumberTable, ReadsTheNumberTheChildMeant)
{
    const TypedText& row = GetParam();
    EXPECT_EQ(TextToFloat(row.text), row.asFloat) << '"' << row.text << '"';
    EXPECT_EQ(TextToInt(row.text), row.asInt) << '"' << row.text << '"';
}

// Comma and point both start the fraction, and later ones are dropped: "1.2.3" is 1.23. A minus
// counts only before the digits, so "3-2" is 32. Positive fractions round up only from about nine
// tenths (2,9 gives 2, 7,9 gives 8), while negative ones go to the nearest, ties to even: -2,5
// gives -2, -3,5 gives -4.
INSTANTIATE_TEST_SUITE_P(
    Typed, TextNumberTable,
    ::testing::Values(TypedText{"10-ig", 10, 10}, TypedText{"30000-ig", 30000, 30000}, TypedText{"", 0, 0},
                      TypedText{"   ", 0, 0}, TypedText{" 42 ", 42, 42}, TypedText{"abc", 0, 0},
                      TypedText{"-", 0, 0}, TypedText{"-3", -3, -3}, TypedText{"--5", -5, -5},
                      TypedText{"5-", 5, 5}, TypedText{"3-2", 32, 32}, TypedText{"12a3", 123, 123},
                      TypedText{"1e5", 15, 15}, TypedText{"2,5", 2.5L, 2}, TypedText{"2.5", 2.5L, 2},
                      TypedText{"1.2.3", 1.23L, 1}, TypedText{",5", 0.5L, 0}, TypedText{"2,7", 2.7L, 2},
                      TypedText{"2,89", 2.89L, 2}, TypedText{"2,9", 2.9L, 2}, TypedText{"7,9", 7.9L, 8},
                      TypedText{"0,9", 0.9L, 0}, TypedText{"2,91", 2.91L, 3}, TypedText{"0,95", 0.95L, 1},
                      TypedText{"3,5", 3.5L, 3}, TypedText{"-2,5", -2.5L, -2}, TypedText{"-2,7", -2.7L, -3},
                      TypedText{"-3,5", -3.5L, -4}, TypedText{"-2,9", -2.9L, -3}, TypedText{"1 500", 1500, 1500},
                      TypedText{"1,500", 1.5L, 1}, TypedText{"\t7\r\n", 7, 7}, TypedText{"05.", 5, 5},
                      TypedText{"2,90", 2.9L, 2}));

TEST(TextNumber, HighBytesOfTheCodePageAreNotTakenForBlanks)
{
    // "ő" in code page 1250 is 0xF5: a letter to skip, not a control character.
    EXPECT_EQ(TextToInt("\xF5" "12\xF5"), 12);
}

TEST(TextNumber, BeyondTheExtendedRangeGivesZero)
{
    // An 80-bit long double ends near 1.19e4932; 4933 nines exceed it, 4900 still fit.
    EXPECT_EQ(TextToFloat(std::string(4933, '9')), 0);
    EXPECT_NE(TextToFloat(std::string(4900, '9')), 0);
}

TEST(TextNumber, IntegersBeyondSixtyFourBitsSaturate)
{
    EXPECT_EQ(TextToInt("99999999999999999999"), INT64_MAX);
    EXPECT_EQ(TextToInt("-99999999999999999999"), INT64_MIN);
    // This is 2^53 + 1, which a double would round to ...992.
    EXPECT_EQ(TextToInt("9007199254740993"), 9007199254740993);  // exact beyond double
}

}  // namespace
