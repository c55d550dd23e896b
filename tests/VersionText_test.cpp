#include "common/VersionText.h"
#include "platform/os/ProcessInfo.h"
#include "platform/os/VersionInfo.h"
#include "tests/ServiceTestFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

// The test program has the program's version information, made by the same
// build step from the project's version; on Windows, where any file may
// carry one, so does the program's file.
TEST(VersionText, ReadsTheProgramsOwnVersion)
{
    EXPECT_EQ(GetVersionString(os::ExecutablePath()), "1.1.0");
#if defined(_WIN32) && defined(PLUSSZO_EXECUTABLE)
    EXPECT_EQ(GetVersionString(PLUSSZO_EXECUTABLE), "1.1.0");
#endif
}

// Its values are found as Windows finds them: keys in any letter case, the
// leading backslash optional; a missing key or string table finds nothing.
TEST(VersionText, ValuesAreFoundAsWindowsFindsThem)
{
    const std::string program = os::ExecutablePath();
    std::vector<std::uint8_t> block(os::FileVersionInfoSize(program));
    ASSERT_FALSE(block.empty());
    ASSERT_TRUE(os::ReadFileVersionInfo(program, block));
    std::vector<std::uint8_t> translation;
    EXPECT_TRUE(os::QueryVersionBytes(block, "\\VarFileInfo\\Translation", translation));
    EXPECT_EQ(translation, (std::vector<std::uint8_t>{0x0E, 0x04, 0xE2, 0x04}));
    for (const char* path : {"\\StringFileInfo\\040E04E2\\ProductVersion", "stringfileinfo\\040e04e2\\PRODUCTVERSION"}) {
        std::string text;
        EXPECT_TRUE(os::QueryVersionText(block, path, text)) << path;
        EXPECT_EQ(text, "1.1.0") << path;
    }
    std::string text;
    EXPECT_FALSE(os::QueryVersionText(block, "\\StringFileInfo\\040904B0\\ProductVersion", text));
    EXPECT_FALSE(os::QueryVersionText(block, "\\StringFileInfo\\040E04E2\\Comments", text));
    EXPECT_FALSE(os::QueryVersionBytes(block, "\\VarFileInfo\\Missing", translation));
}

TEST(VersionText, FileWithoutVersionGivesEmptyText)
{
    ServiceTestFolder folder;
    EXPECT_EQ(GetVersionString(folder.Write("notes.txt", "MZ but only text\n")), "");
    EXPECT_EQ(GetVersionString(folder / "missing.exe"), "");
    EXPECT_EQ(GetVersionString(folder / ""), "");
}

#ifdef _WIN32
namespace {

using Bytes = std::string;

void PutLe(Bytes& bytes, std::size_t at, std::uint32_t value, int size)
{
    if (bytes.size() < at + size)
        bytes.resize(at + size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[at + i] = static_cast<char>(value >> (8 * i) & 0xFF);
}

Bytes Le(std::uint32_t value, int size)
{
    Bytes bytes;
    PutLe(bytes, 0, value, size);
    return bytes;
}

void AlignTo32Bits(Bytes& bytes) { bytes.resize((bytes.size() + 3) & ~std::size_t{3}, '\0'); }

Bytes Utf16(const std::string& ascii)
{
    Bytes units;
    for (const char c : ascii + '\0')
        units += Bytes{c, '\0'};
    return units;
}

// One node of a version block: header, key, padding, value, padding, children.
Bytes Node(const std::string& key, int type, const Bytes& value, std::size_t valueLength,
           std::initializer_list<Bytes> children = {})
{
    Bytes node(6, '\0');
    node += Utf16(key);
    AlignTo32Bits(node);
    node += value;
    for (const Bytes& child : children) {
        AlignTo32Bits(node);
        node += child;
    }
    PutLe(node, 0, static_cast<std::uint32_t>(node.size()), 2);
    PutLe(node, 2, static_cast<std::uint32_t>(valueLength), 2);
    PutLe(node, 4, static_cast<std::uint32_t>(type), 2);
    return node;
}

Bytes Text(const std::string& key, const std::string& text) { return Node(key, 1, Utf16(text), text.size() + 1); }

// Product version " 2.5.1 " under translation 0409 04B0 (US English,
// Unicode); the translation table comes last.
Bytes SampleVersionBlock()
{
    Bytes fixed = Le(0xFEEF04BD, 4) + Le(0x00010000, 4);
    fixed.resize(52, '\0');
    return Node("VS_VERSION_INFO", 0, fixed, 52,
                {Node("StringFileInfo", 1, "", 0,
                      {Node("040904B0", 1, "", 0, {Text("CompanyName", "Sample"), Text("ProductVersion", " 2.5.1 ")})}),
                 Node("VarFileInfo", 1, "", 0, {Node("Translation", 0, Le(0x0409, 2) + Le(0x04B0, 2), 4)})});
}

// A minimal PE32 image whose only section holds a resource tree with one
// version resource (type 16, name 1, language 040E). The block is the last
// thing in the file.
Bytes PeImageWith(const Bytes& versionBlock)
{
    constexpr std::uint32_t peHeader = 0x40;
    constexpr std::uint32_t optionalHeader = peHeader + 24;
    constexpr std::uint32_t optionalHeaderSize = 224;
    constexpr std::uint32_t sectionTable = optionalHeader + optionalHeaderSize;
    constexpr std::uint32_t sectionOffset = 0x200;
    constexpr std::uint32_t sectionAddress = 0x1000;
    constexpr std::uint32_t blockAt = 0x58;  // inside the section
    const auto size = static_cast<std::uint32_t>(blockAt + versionBlock.size());

    Bytes image(sectionOffset, '\0');
    image[0] = 'M';
    image[1] = 'Z';
    PutLe(image, 0x3C, peHeader, 4);
    image.replace(peHeader, 4, Bytes("PE\0\0", 4));
    PutLe(image, peHeader + 4, 0x14C, 2);                 // i386
    PutLe(image, peHeader + 6, 1, 2);                     // one section
    PutLe(image, peHeader + 20, optionalHeaderSize, 2);
    PutLe(image, optionalHeader, 0x10B, 2);               // PE32
    PutLe(image, optionalHeader + 92, 16, 4);             // data directories
    PutLe(image, optionalHeader + 96 + 2 * 8, sectionAddress, 4);  // resources
    PutLe(image, optionalHeader + 96 + 2 * 8 + 4, size, 4);
    image.replace(sectionTable, 5, ".rsrc");
    PutLe(image, sectionTable + 8, size, 4);
    PutLe(image, sectionTable + 12, sectionAddress, 4);
    PutLe(image, sectionTable + 16, size, 4);
    PutLe(image, sectionTable + 20, sectionOffset, 4);

    const auto directory = [&](std::uint32_t at, std::uint32_t id, std::uint32_t target) {
        PutLe(image, sectionOffset + at + 14, 1, 2);  // one entry with an id
        PutLe(image, sectionOffset + at + 16, id, 4);
        PutLe(image, sectionOffset + at + 20, target, 4);
    };
    directory(0x00, 16, 0x80000000 | 0x18);
    directory(0x18, 1, 0x80000000 | 0x30);
    directory(0x30, 0x040E, 0x48);
    PutLe(image, sectionOffset + 0x48, sectionAddress + blockAt, 4);
    PutLe(image, sectionOffset + 0x4C, static_cast<std::uint32_t>(versionBlock.size()), 4);
    image.resize(sectionOffset + blockAt, '\0');
    return image + versionBlock;
}

}  // namespace

// Windows reads any image's version: the first translation chooses the string
// table (language, then code page), and the text is trimmed.
TEST(VersionText, ReadsTheVersionOfAWindowsImage)
{
    ServiceTestFolder folder;
    EXPECT_EQ(GetVersionString(folder.Write("sample.dll", PeImageWith(SampleVersionBlock()))), "2.5.1");
}

// A Windows image cut anywhere, or whose version block is cut anywhere (its
// length saying so), gives an empty text and never reads outside the data.
TEST(VersionText, TruncatedWindowsImageGivesEmptyText)
{
    ServiceTestFolder folder;
    const Bytes block = SampleVersionBlock();
    const Bytes image = PeImageWith(block);
    const std::string path = folder / "cut.dll";
    for (std::size_t size = 0; size < image.size(); ++size) {
        folder.Write("cut.dll", image.substr(0, size));
        ASSERT_EQ(GetVersionString(path), "") << "file cut at " << size;
    }
    for (std::size_t size = 0; size < block.size(); ++size) {
        Bytes cut = block.substr(0, size);
        if (size >= 2)
            PutLe(cut, 0, static_cast<std::uint32_t>(size), 2);
        folder.Write("cut.dll", PeImageWith(cut));
        ASSERT_EQ(GetVersionString(path), "") << "block cut at " << size;
    }
}

#endif
