#include "common/CodePage1250.h"

#include <gtest/gtest.h>

#include <string>

// Hungarian letters (the long umlauts are what Latin-1 lacks), signs of the
// upper half and plain ASCII, both ways; the five unassigned bytes read as
// U+FFFD and are never written.
TEST(CodePage1250, ConvertsBothWays)
{
    const std::string bytes = "\xF5\xFB\xD5\xDB\xE1\xE9\x80\x84\x9A\xA0 Ugorj!";
    const std::u16string text = u"őűŐŰáé€„š\u00A0 Ugorj!";
    EXPECT_EQ(FromCodePage1250(bytes), text);
    EXPECT_EQ(ToCodePage1250(text), bytes);
    EXPECT_EQ(FromCodePage1250("\x81\x83\x88\x90\x98"), std::u16string(5, u'\uFFFD'));
    EXPECT_EQ(ToCodePage1250(u"\uFFFD"), std::nullopt);
    EXPECT_EQ(ToCodePage1250(u"ő→"), std::nullopt);
    EXPECT_EQ(ToCodePage1250(u""), std::string());
}

// Every assigned byte comes back as itself.
TEST(CodePage1250, EveryAssignedByteRoundTrips)
{
    for (int byte = 0; byte < 256; ++byte) {
        const std::string one(1, static_cast<char>(byte));
        const std::u16string text = FromCodePage1250(one);
        if (text == u"\uFFFD")
            continue;
        EXPECT_EQ(ToCodePage1250(text), one) << byte;
    }
}
