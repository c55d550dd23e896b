// A teacher's link: the operation and the limit it asks for, read with or
// without accents and in any case, and every value that is not valid left out
// as if it were not there; and the link that shows a choice.
#include "platform/os/StartLink.h"

#include <gtest/gtest.h>

using platform::FoldLinkWord;
using platform::ParseStartLink;
using platform::StartLinkFor;
using platform::StartOperation;
using platform::StartRequest;

TEST(StartLink, AsksForTheValidValuesAndLeavesOutTheRest)
{
    struct Case {
        const char* query;
        StartRequest asked;
    };
    const Case cases[] = {
        {"", {}},
        {"?", {}},
        {"?muvelet=kivonas&hatar=20", {StartOperation::Subtraction, 20}},
        {"hatar=30000&muvelet=osszeadas", {StartOperation::Addition, 30000}},
        {"?muvelet=Kivonas", {StartOperation::Subtraction, {}}},
        {"?hatar=1", {{}, 1}},
        {"?hatar=037", {{}, 37}},
        // Out of range, not a whole number, not a number at all.
        {"?hatar=0", {}},
        {"?hatar=30001", {}},
        {"?hatar=99999999999999", {}},
        {"?hatar=-5", {}},
        {"?hatar=20-ig", {}},
        {"?hatar=2.5", {}},
        {"?hatar=", {}},
        {"?hatar", {}},
        {"?muvelet=szorzas&hatar=50", {{}, 50}},
        {"?muvelet=kivonas&hatar=sok", {StartOperation::Subtraction, {}}},
        // Other parameters are not the game's; a name given twice counts once, first.
        {"?fbclid=x&hatar=100&utm=y", {{}, 100}},
        {"?hatar=20&hatar=50", {{}, 20}},
        {"?hatar=abc&hatar=50", {}},
        // Names and words as people write them: accents, capitals, percent-encoded or not.
        {"?muvelet=kivon%C3%A1s", {StartOperation::Subtraction, {}}},
        {"?muvelet=kivonás", {StartOperation::Subtraction, {}}},
        {"?M%C5%B1VELET=%C3%96sszead%C3%A1s&HATAR=20", {StartOperation::Addition, 20}},
        {"?Muvelet=KIVONAS&Hat%C3%A1r=50", {StartOperation::Subtraction, 50}},
        {"?hatar=%32%30", {{}, 20}},
        {"?Hatar=20&hatar=50", {{}, 20}},
        // Near misses stay unknown.
        {"?muvelet=kivonasx", {}},
        {"?muvelet=kivon%C3", {}},
        {"?muvelet=kivon%", {}},
        {"?muveletek=kivonas", {}},
        // The sound: off for a silent start, on, or left as the settings have it.
        {"?hang=ki", {{}, {}, false}},
        {"?muvelet=kivonas&HANG=Be", {StartOperation::Subtraction, {}, true}},
        {"?hang=0&hang=1", {{}, {}, false}},
        {"?hang=halkan", {}},
        {"?hangok=ki", {}},
        // The practice of the missed exercises, a switch read as the sound's.
        {"?gyakorol=igen", {{}, {}, {}, true}},
        {"?Gyakorol=BE&hang=ki", {{}, {}, false, true}},
        {"?gyakorol=1&gyakorol=0", {{}, {}, {}, true}},
        {"?gyakorol=nem", {{}, {}, {}, false}},
        {"?gyakorol=mindig", {}},
    };
    for (const Case& c : cases) {
        const StartRequest asked = ParseStartLink(c.query);
        EXPECT_EQ(asked.operation, c.asked.operation) << c.query;
        EXPECT_EQ(asked.limit, c.asked.limit) << c.query;
        EXPECT_EQ(asked.sound, c.asked.sound) << c.query;
        EXPECT_EQ(asked.practice, c.asked.practice) << c.query;
    }
}

TEST(StartLink, FoldsAWordToPlainLowerCaseLetters)
{
    struct Case {
        const char* word;
        const char* folded;
    };
    const Case cases[] = {
        {"", ""},
        {"KIVONAS", "kivonas"},
        {"Összeadás", "osszeadas"},
        {"%C3%96sszead%C3%A1s", "osszeadas"},
        {"ÁÉÍÓÖŐÚÜŰáéíóöőúüű", "aeiooouuuaeiooouuu"},
        {"ôõûÔÕÛ", "oouoou"},  // stand-ins for ő and ű
        {"%c3%a1", "a"},       // small hex digits too
        {"20%", "20%"},        // a '%' without two hex digits after it stays
        {"%4", "%4"},
        {"%zz", "%zz"},
        {"ß€", "ß€"},          // other letters are not the game's: left as they are
        {"%C3", "\xC3"},       // a lone lead byte
    };
    for (const Case& c : cases)
        EXPECT_EQ(FoldLinkWord(c.word), c.folded) << c.word;
}

TEST(StartLink, TheLinkForAChoiceKeepsOtherParametersAndReplacesTheGamesOwn)
{
    using platform::StartRequest;
    struct Case {
        const char* query;
        StartRequest choice;
        const char* link;
    };
    const Case cases[] = {
        {"", {StartOperation::Subtraction, 20}, "?muvelet=kivonas&hatar=20"},
        {"?", {StartOperation::Addition, 10}, "?muvelet=osszeadas&hatar=10"},
        {"?muvelet=kivonas&hatar=20", {StartOperation::Addition, 37}, "?muvelet=osszeadas&hatar=37"},
        {"?Hat%C3%A1r=50&M%C5%B1velet=kivon%C3%A1s&hatar=7", {StartOperation::Subtraction, 50},
         "?muvelet=kivonas&hatar=50"},
        {"?fbclid=x&hatar=100&&utm=y", {StartOperation::Addition, 100}, "?fbclid=x&utm=y&muvelet=osszeadas&hatar=100"},
        {"utm", {{}, 20}, "?utm&hatar=20"},
        {"?hatar=20", {}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StartLinkFor(c.query, c.choice), c.link) << c.query;
        // What the link shows is what it asks for.
        const StartRequest asked = ParseStartLink(StartLinkFor(c.query, c.choice));
        EXPECT_EQ(asked.operation, c.choice.operation) << c.query;
        EXPECT_EQ(asked.limit, c.choice.limit) << c.query;
    }
}
