#include "IniText.h"

#include <gtest/gtest.h>

using os::IniTextValue;
using os::IniTextWithValue;

namespace {

// A file someone else wrote and edited: other sections, comments, blank lines,
// odd spacing and case, CRLF line ends and no line end after the last line.
const std::string foreignFile =
    "; Plusszo settings\r\n"
    "[Other]\r\n"
    "Bal=5\r\n"
    "\r\n"
    "[FRMPLUSSZO]\r\n"
    "  szel = 1 \r\n"
    "Teto=7\r\n"
    "; kept\r\n"
    "\r\n"
    "[Last]\r\n"
    "x=1";

}  // namespace

// An existing file changes only where a value is set; new keys go after the
// last key of their section, new sections at the end, all with the file's CRLF.
TEST(IniText, UpdateInPlaceKeepsEveryOtherLine)
{
    std::string text = IniTextWithValue(foreignFile, "frmPlusszo", "Szel", "713", "\n");
    text = IniTextWithValue(text, "frmPlusszo", "Mag", "499", "\n");
    text = IniTextWithValue(text, "Beall", "Hatar", "3", "\n");
    EXPECT_EQ(text,
              "; Plusszo settings\r\n"
              "[Other]\r\n"
              "Bal=5\r\n"
              "\r\n"
              "[FRMPLUSSZO]\r\n"
              "szel=713\r\n"
              "Teto=7\r\n"
              "Mag=499\r\n"
              "; kept\r\n"
              "\r\n"
              "[Last]\r\n"
              "x=1\r\n"
              "[Beall]\r\n"
              "Hatar=3\r\n");
}

// Names match without regard to case, values lose their surrounding blanks, and
// a key counts only in its own section.
TEST(IniText, LookupIgnoresCaseAndKeepsToTheSection)
{
    EXPECT_EQ(IniTextValue(foreignFile, "frmplusszo", "SZEL"), "1");
    EXPECT_EQ(IniTextValue(foreignFile, "other", "bal"), "5");
    EXPECT_EQ(IniTextValue(foreignFile, "frmPlusszo", "Bal"), std::nullopt);
    EXPECT_EQ(IniTextValue(foreignFile, "Beall", "Hatar"), std::nullopt);
    EXPECT_EQ(IniTextValue("", "Beall", "Hatar"), std::nullopt);
}

// One pair of matching quotes around a value is not part of it, as in Windows'
// profile functions; anything else with quotes is read as it stands.
TEST(IniText, MatchingQuotesAroundAValueAreDropped)
{
    const std::string text = "[A]\na=\"12\"\nb='7'\nc=\"8'\nd=\"\ne=\"\"\nf=\"x\"y\"\ng= \"9\" \n";
    EXPECT_EQ(IniTextValue(text, "A", "a"), "12");
    EXPECT_EQ(IniTextValue(text, "A", "b"), "7");
    EXPECT_EQ(IniTextValue(text, "A", "c"), "\"8'");
    EXPECT_EQ(IniTextValue(text, "A", "d"), "\"");
    EXPECT_EQ(IniTextValue(text, "A", "e"), "");
    EXPECT_EQ(IniTextValue(text, "A", "f"), "x\"y");
    EXPECT_EQ(IniTextValue(text, "A", "g"), "9");
}

// Of two sections with the same name only the first is read and written.
TEST(IniText, FirstOfRepeatedSectionsCounts)
{
    const std::string text = "[A]\nk=1\n[a]\nk=2\nm=3\n";
    EXPECT_EQ(IniTextValue(text, "a", "k"), "1");
    EXPECT_EQ(IniTextValue(text, "A", "m"), std::nullopt);
    EXPECT_EQ(IniTextWithValue(text, "a", "m", "9", "\r\n"), "[A]\nk=1\nm=9\n[a]\nk=2\nm=3\n");
}

// A section without keys takes its first key right under its header; a text
// without any line end yet gets the line end asked for.
TEST(IniText, NewKeysAndNewTexts)
{
    EXPECT_EQ(IniTextWithValue("[A]\n; note\n[B]\n", "A", "k", "1", "\r\n"), "[A]\nk=1\n; note\n[B]\n");
    EXPECT_EQ(IniTextWithValue("", "Beall", "Hatar", "0", "\r\n"), "[Beall]\r\nHatar=0\r\n");
    EXPECT_EQ(IniTextWithValue("[A]", "A", "k", "1", "\n"), "[A]\nk=1\n");
}
