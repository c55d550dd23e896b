// Trimming by each reader's rule, letter case, hexadecimal digits and the
// folder of a path.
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

// Only A to Z have another case: the bytes of code page 1250 letters (and
// of UTF-8) compare as they are, whatever the locale.
TEST(TextHelpers, LetterCaseOfAToZAloneIsIgnored)
{
    EXPECT_TRUE(SameIgnoringCase("Internet", "INTERNET"));
    EXPECT_TRUE(SameIgnoringCase("", ""));
    EXPECT_FALSE(SameIgnoringCase("internet", "internets"));
    EXPECT_FALSE(SameIgnoringCase("\xC1", "\xE1"));  // Á and á in code page 1250
    EXPECT_FALSE(SameIgnoringCase("a[", "A{"));
    EXPECT_TRUE(StartsWithIgnoringCase("HTTPS://a", "https://"));
    EXPECT_TRUE(StartsWithIgnoringCase("http", ""));
    EXPECT_FALSE(StartsWithIgnoringCase("http", "https"));
    EXPECT_EQ(LowerAscii('Z'), 'z');
    EXPECT_EQ(LowerAscii('@'), '@');
}

TEST(TextHelpers, FolderOfKeepsTheSeparator)
{
    EXPECT_EQ(FolderOf("/home/child/plusszo.ini"), "/home/child/");
    EXPECT_EQ(FolderOf("/plusszo.ini"), "/");
    EXPECT_EQ(FolderOf("folder/"), "folder/");
#ifdef _WIN32
    EXPECT_EQ(FolderOf("C:\\Games\\plusszo.ini"), "C:\\Games\\");
    EXPECT_EQ(FolderOf("C:\\plusszo.ini"), "C:\\");
    EXPECT_EQ(FolderOf("C:/Games/plusszo.ini"), "C:/Games/");
    EXPECT_EQ(FolderOf("plusszo.ini"), ".\\");
#else
    EXPECT_EQ(FolderOf("odd\\name/plusszo.ini"), "odd\\name/");  // a backslash is part of a Linux name
    EXPECT_EQ(FolderOf("plusszo.ini"), "./");
#endif
}

TEST(TextHelpers, ByteToHexGivesTwoUpperCaseDigits)
{
    EXPECT_EQ(ByteToHex(0), "00");
    EXPECT_EQ(ByteToHex(10), "0A");
    EXPECT_EQ(ByteToHex(14), "0E");
    EXPECT_EQ(ByteToHex(255), "FF");
}

}  // namespace
