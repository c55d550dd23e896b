#include "settings/IniText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using ini::IniTextValue;
using ini::IniTextWithValue;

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

// Awkward files read as Windows' profile functions read them (the same files
// are compared with Windows itself in WindowsProfile_test): every CR, LF and
// CRLF ends a line, a UTF-8 byte-order mark at the start is skipped, blanks
// include CR, vertical tab, form feed and Ctrl-Z, names and values end at a NUL,
// "[" without "]" opens no section, and a key line without "=" has no value but
// hides a later line of the same key.
TEST(IniText, AwkwardFilesReadAsWindowsReadsThem)
{
    struct Case {
        std::string file;
        const char* key;
        std::optional<std::string> expected;
    };
    using namespace std::string_literals;
    const Case cases[] = {
        {"[Beall]\r\nHatar=3\r", "Hatar", "3"},  // the last LF of a CRLF file deleted
        {"[Beall]\rHatar=3\rBal=4\r", "Bal", "4"},
        {"[Beall]\rHatar=3\nBal=4\r\nTeto=5\rSzel=6", "Teto", "5"},
        {"[Beall]\nBal=\r4\r\n", "Bal", ""},
        {"[Beall]\n\v\f Hatar \v\f= \v\f3 \v\f\x1a\r\n", "Hatar", "3"},
        {"[Beall]\nHatar=3\xa0\x1c\n", "Hatar", "3\xa0\x1c"},
        {"[Beall]\nHa\0tar=3\n"s, "Ha", "3"},
        {"[Beall]\nHatar=4\0x\n"s, "Hatar", "4"},
        {"[Beall]\nHatar=3 \0\n"s, "Hatar", "3 "},
        {"[Beall]\nHatar=\"1\"\0\n"s, "Hatar", "1"},
        {"[Beall]\nHatar= \0 3\n"s, "Hatar", ""},
        {"[Be\0all]\nHatar=3\n[Beall]\nHatar=4\n"s, "Hatar", "4"},
        {"\xEF\xBB\xBF[Beall]\r\nHatar=3\r\n", "Hatar", "3"},
        {"[Beall]\r\n\xEF\xBB\xBF[frm]\r\nHatar=3\r\n", "Hatar", "3"},  // a mark later on is text
        {"[Beall]\r\n[\r\n[frm\r\nHatar=3\r\n", "Hatar", "3"},
        {"[Beall]\r\n[frm=5\r\n", "[frm", "5"},
        {"[Beall]\r\nHatar\r\nHatar=3\r\n", "Hatar", std::nullopt},
        {"[Beall]x\r\nHatar=3\r\n", "Hatar", "3"},
        {"[Beall]\r\nBal=\"100\"\r\nHatar= \" 7 \" \r\n", "Hatar", " 7 "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IniTextValue(c.file, "Beall", c.key), c.expected) << c.key << " in " << ::testing::PrintToString(c.file);
}

// A write into an awkward file changes only its own key: a file whose last byte
// is a bare CR keeps its last value, and new lines take the file's own line end.
TEST(IniText, WritesIntoAwkwardFilesKeepOtherValues)
{
    EXPECT_EQ(IniTextWithValue("[Beall]\r\nHatar=3\r", "Beall", "Bal", "1", "\n"), "[Beall]\r\nHatar=3\rBal=1\r\n");
    EXPECT_EQ(IniTextWithValue("[Beall]\rHatar=3\r", "frmPlusszo", "Bal", "1", "\n"),
              "[Beall]\rHatar=3\r[frmPlusszo]\rBal=1\r");
    EXPECT_EQ(IniTextWithValue("\xEF\xBB\xBF[Beall]\nHatar=3", "Beall", "Hatar", "4", "\r\n"), "\xEF\xBB\xBF[Beall]\nHatar=4");
    EXPECT_EQ(IniTextWithValue("[Beall]\nHatar\nHatar=3\n", "Beall", "Hatar", "4", "\n"), "[Beall]\nHatar=4\nHatar=3\n");
    using namespace std::string_literals;
    EXPECT_EQ(IniTextWithValue("[Beall]\nSzel\0x=3\n"s, "Beall", "Szel", "4", "\n"), "[Beall]\nSzel\0x=4\n"s);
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
