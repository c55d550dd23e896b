// A teacher's link: the operation and the limit it asks for, and every value
// that is not valid left out as if it were not there.
#include "platform/os/StartLink.h"

#include <gtest/gtest.h>

using platform::ParseStartLink;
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
        {"?Hatar=20", {}},
    };
    for (const Case& c : cases) {
        const StartRequest asked = ParseStartLink(c.query);
        EXPECT_EQ(asked.operation, c.asked.operation) << c.query;
        EXPECT_EQ(asked.limit, c.asked.limit) << c.query;
    }
}
