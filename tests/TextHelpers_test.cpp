// Trimming by each reader's rule, and hexadecimal digits.
#include "platform/os/TextHelpers.h"

#include <gtest/gtest.h>

namespace {

using namespace os;

// The three rules differ on purpose: what one reader trims another keeps.
TEST(TextHelpers, EachRuleTrimsItsOwnCharactersAtBothEndsOnly)
{
    struct Case {
        const char* text;
        const char* control;  // IsControlOrSpace
        const char* line;     // IsLineBlank
        const char* ini;      // IsIniBlank
    };
    const Case cases[] = {
        {" \t a b \r\n", "a b", "a b", "a b"},
        {"\x01" "a\x01", "a", "\x01" "a\x01", "\x01" "a\x01"},
        {"\va\f", "a", "\va\f", "a"},
        {"a\x1a", "a", "a\x1a", "a"},
        {"\xA0" "a", "\xA0" "a", "\xA0" "a", "\xA0" "a"},  // no-break space in code page 1250: text
        {" \t\r\n", "", "", ""},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Trim(c.text, IsControlOrSpace), c.control) << '"' << c.text << '"';
        EXPECT_EQ(Trim(c.text, IsLineBlank), c.line) << '"' << c.text << '"';
        EXPECT_EQ(Trim(c.text, IsIniBlank), c.ini) << '"' << c.text << '"';
    }
}

TEST(TextHelpers, ByteToHexGivesTwoUpperCaseDigits)
{
    EXPECT_EQ(ByteToHex(0), "00");
    EXPECT_EQ(ByteToHex(10), "0A");
    EXPECT_EQ(ByteToHex(14), "0E");
    EXPECT_EQ(ByteToHex(255), "FF");
}

}  // namespace
