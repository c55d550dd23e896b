// Settings files in UTF-16, as Windows' profile functions read and write them.
#include "settings/IniEncoding.h"
#include "settings/IniFile.h"
#include "tests/ServiceTestFolder.h"
#include "tests/Utf16Text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

using namespace std::string_literals;

// A UTF-16 file with its byte-order mark reads like any other, and a value set
// keeps the file in its own encoding: in place, as a new key, in a new section.
TEST(IniEncoding, Utf16FileIsReadAndWrittenInItsOwnEncoding)
{
    ServiceTestFolder folder;
    const std::string file = "[Beall]\r\nHatar=1\r\n[frmPlusszo]\r\nBal=150\r\nTeto=120\r\n";
    struct Write {
        const char* section;
        const char* key;
        std::string result;
    };
    const Write writes[] = {
        {"Beall", "Hatar", "[Beall]\r\nHatar=42\r\n[frmPlusszo]\r\nBal=150\r\nTeto=120\r\n"},
        {"frmPlusszo", "Szel", file + "Szel=42\r\n"},
        {"Uj", "K", file + "[Uj]\r\nK=42\r\n"},
    };
    for (const bool bigEndian : {false, true}) {
        SCOPED_TRACE(bigEndian ? "big endian" : "little endian");
        const std::string path = folder.Write("plusszo.ini", Utf16(file, bigEndian));
        EXPECT_EQ(ini::IniReadString(path, "Beall", "Hatar"), "1");
        EXPECT_EQ(ini::IniReadString(path, "frmPlusszo", "Bal"), "150");
        EXPECT_EQ(ini::IniReadString(path, "FRMPLUSSZO", "teto"), "120");
        for (const Write& write : writes) {
            SCOPED_TRACE(std::string(write.section) + " " + write.key);
            folder.Write("plusszo.ini", Utf16(file, bigEndian));
            ASSERT_TRUE(ini::IniWriteString(path, write.section, write.key, "42"));
            EXPECT_EQ(ReadWholeFile(path), Utf16(write.result, bigEndian));
        }
    }
}

// What else a UTF-16 file holds (characters beyond 8 bits, surrogate pairs,
// unpaired surrogates, NUL) comes back byte for byte when a value is set.
TEST(IniEncoding, OtherTextOfAUtf16FileStaysAsItWas)
{
    const std::string other = "\xFF\xFE"s + Units("[frmPlusszo]\r\nNev=") +
                              "B\0\xE1\0\x51\x01\x3D\xD8\x00\xDE"s  // "Bá", o with double acute, U+1F600
                              + "\x00\xDC\x00\xD8"s                 // a low surrogate, then a high one, unpaired
                              + Units("x") + "\0\0"s + Units("y\r\n");
    EXPECT_EQ(ini::EncodeIniText(ini::DecodeIniText(other, ini::IniEncoding::Utf16LittleEndian),
                                ini::IniEncoding::Utf16LittleEndian),
              other);

    ServiceTestFolder folder;
    const std::string path = folder.Write("plusszo.ini", other + Units("Bal=1\r\n"));
    ASSERT_TRUE(ini::IniWriteString(path, "frmPlusszo", "Bal", "42"));
    EXPECT_EQ(ReadWholeFile(path), other + Units("Bal=42\r\n"));
    EXPECT_EQ(ini::IniReadString(path, "frmPlusszo", "Nev"), "B\xC3\xA1\xC5\x91\xF0\x9F\x98\x80\xED\xB0\x80\xED\xA0\x80x");
}

// Only the byte-order mark makes a file UTF-16, as it does for Windows; any
// other file, one with a UTF-8 mark included, is 8-bit text.
TEST(IniEncoding, OnlyTheMarkMakesAFileUtf16)
{
    EXPECT_EQ(ini::DetectIniEncoding("\xFF\xFE"), ini::IniEncoding::Utf16LittleEndian);
    EXPECT_EQ(ini::DetectIniEncoding("\xFE\xFF["), ini::IniEncoding::Utf16BigEndian);
    EXPECT_EQ(ini::DetectIniEncoding(Units("[Beall]\r\n")), ini::IniEncoding::EightBit);
    EXPECT_EQ(ini::DetectIniEncoding("\xEF\xBB\xBF[Beall]"), ini::IniEncoding::EightBit);
    EXPECT_EQ(ini::DetectIniEncoding("\xFF"), ini::IniEncoding::EightBit);
    // A last odd byte stands for the character of its number.
    EXPECT_EQ(ini::DecodeIniText("\xFF\xFE" "a\0b"s, ini::IniEncoding::Utf16LittleEndian), "ab");
}
