// The journal's lines: written as a spreadsheet opens them, read back the
// same, and a line that is not whole or not ours skipped, never misread.
#include "game/core/Journal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace game;

// Every field, both operations and every way, as its line.
struct LineCase {
    JournalEntry entry;
    std::string line;
};
const std::vector<LineCase>& lineTable()
{
    static const std::vector<LineCase> table{
        {{"2027-01-04T20:51:07", true, 7, 3, 10, 10, true, AnswerWay::Typed, 4},
         "2027-01-04T20:51:07,összeadás,7,3,10,10,helyes,gépelés,4\n"},
        {{"2027-01-04T20:51:30", false, 10, 3, 10, 6, false, AnswerWay::Stepped, 12},
         "2027-01-04T20:51:30,kivonás,10,3,10,6,hibás,léptetés,12\n"},
        {{"2026-12-31T23:59:59", true, 2999, 27001, 30000, 0, false, AnswerWay::Dragged, 0},
         "2026-12-31T23:59:59,összeadás,2999,27001,30000,0,hibás,húzás,0\n"},
        {{"2028-02-29T00:00:00", false, 30000, 0, 30000, 30000, true, AnswerWay::Pad, 3600},
         "2028-02-29T00:00:00,kivonás,30000,0,30000,30000,helyes,számgombok,3600\n"},
    };
    return table;
}

TEST(Journal, EveryFieldIsWrittenAndReadBack)
{
    for (const LineCase& c : lineTable()) {
        EXPECT_EQ(FormatJournalLine(c.entry), c.line);
        std::string_view line = c.line;
        line.remove_suffix(1);
        EXPECT_EQ(ParseJournalLine(line), c.entry) << c.line;
    }
}

// The file begins with the byte-order mark and the Hungarian header, which
// reads as no entry; lines saved with Windows' line ends read as well.
TEST(Journal, AFileOfHeaderAndLinesReadsBackInOrder)
{
    EXPECT_EQ(JournalFileStart(), "\xEF\xBB\xBF"
                                  "Időpont,Művelet,Első szám,Második szám,Határ,Válasz,Eredmény,Hogyan,Másodperc\n");
    std::string file = JournalFileStart(), crlfFile = JournalFileStart();
    std::vector<JournalEntry> expected;
    for (const LineCase& c : lineTable()) {
        file += c.line;
        crlfFile += c.line.substr(0, c.line.size() - 1) + "\r\n";
        expected.push_back(c.entry);
    }
    EXPECT_EQ(ReadJournal(file), expected);
    EXPECT_EQ(ReadJournal(crlfFile), expected);
    EXPECT_EQ(ReadJournal(file.substr(3)), expected) << "without its byte-order mark";
}

// A program killed while writing leaves the last line without its "\n",
// possibly inside a number that would still read: it is skipped. A torn line
// that a later append glued onto a whole one is skipped too, wherever it was
// torn.
TEST(Journal, TornAndGluedLinesAreSkipped)
{
    const std::string whole = lineTable()[0].line;
    const std::string next = lineTable()[1].line;
    const std::string start = JournalFileStart() + whole;
    for (std::size_t cut = 1; cut < next.size(); ++cut) {
        const std::string torn = next.substr(0, cut);
        EXPECT_EQ(ReadJournal(start + torn), std::vector<JournalEntry>{lineTable()[0].entry}) << torn;
        EXPECT_EQ(ReadJournal(start + torn + whole),
                  (std::vector<JournalEntry>{lineTable()[0].entry}))
            << "glued: " << torn << whole;
    }
    // The header torn and glued onto a line.
    EXPECT_TRUE(ReadJournal("\xEF\xBB\xBFIdőpont,Műv" + whole).empty());
}

// Lines that are not ours, or not well formed, read as no entry.
TEST(Journal, ForeignAndMalformedLinesReadAsNothing)
{
    const std::string good = "2027-01-04T20:51:07,összeadás,7,3,10,10,helyes,gépelés,4";
    ASSERT_TRUE(ParseJournalLine(good));
    for (const std::string bad : {
             "",
             "Időpont,Művelet,Első szám,Második szám,Határ,Válasz,Eredmény,Hogyan,Másodperc",
             "2027-01-04T20:51:07,összeadás,7,3,10,10,helyes,gépelés",        // a field short
             "2027-01-04T20:51:07,összeadás,7,3,10,10,helyes,gépelés,4,",      // a field more
             "2027-01-04T20:51:07,összeadás,7,3,10,10,helyes,gépelés,4,9",
             "2027-01-04 20:51:07,összeadás,7,3,10,10,helyes,gépelés,4",       // a spreadsheet's own time
             "2027-02-30T20:51:07,összeadás,7,3,10,10,helyes,gépelés,4",       // no such day
             "2027-01-04T24:00:00,összeadás,7,3,10,10,helyes,gépelés,4",
             "2027-01-04T20:51:07,osszeadas,7,3,10,10,helyes,gépelés,4",       // accents lost
             "2027-01-04T20:51:07,szorzás,7,3,10,10,helyes,gépelés,4",
             "2027-01-04T20:51:07,összeadás,-7,3,10,10,helyes,gépelés,4",      // signs and spaces
             "2027-01-04T20:51:07,összeadás,+7,3,10,10,helyes,gépelés,4",
             "2027-01-04T20:51:07,összeadás,7, 3,10,10,helyes,gépelés,4",
             "2027-01-04T20:51:07,összeadás,7,3,10,,helyes,gépelés,4",
             "2027-01-04T20:51:07,összeadás,07,3,10,10,helyes,gépelés,4",     // not as written
             "2027-01-04T20:51:07,összeadás,7,3,10,10,helyes,gépelés,4.5",
             "2027-01-04T20:51:07,összeadás,7,3,10,99999999999,helyes,gépelés,4",  // beyond any number
             "2027-01-04T20:51:07,összeadás,7,3,10,10,jó,gépelés,4",
             "2027-01-04T20:51:07,összeadás,7,3,10,10,helyes,gépel,4",
             "\"2027-01-04T20:51:07\",összeadás,7,3,10,10,helyes,gépelés,4",  // quoted
             "2027-01-04T20:51:07;összeadás;7;3;10;10;helyes;gépelés;4",      // another separator
         })
        EXPECT_FALSE(ParseJournalLine(bad)) << bad;
}

}  // namespace
