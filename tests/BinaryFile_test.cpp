// Reading values and runs of bytes at given offsets of a file: every read gives
// the file's own bytes, wherever it falls and however the reads follow each
// other, and a read past the end fails.
#include "platform/os/BinaryFile.h"
#include "tests/ServiceTestFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// No byte value repeats within 251 bytes, so a read from a wrong offset shows.
std::string PatternFile(std::size_t size)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(i % 251);
    return bytes;
}

std::vector<std::uint8_t> Expected(std::uint64_t offset, std::size_t count)
{
    std::vector<std::uint8_t> bytes(count);
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<std::uint8_t>((offset + i) % 251);
    return bytes;
}

}  // namespace

// One file, one reader, the reads in this order: forwards, backwards, across
// block edges, small ones after large ones, up to the very last byte.
TEST(BinaryFile, EveryReadGivesTheFilesBytes)
{
    constexpr std::size_t size = 70000;
    ServiceTestFolder folder;
    os::BinaryFile file(folder.Write("pattern.bin", PatternFile(size)));
    ASSERT_TRUE(file.Ok());
    ASSERT_EQ(file.Size(), size);

    const struct {
        std::uint64_t offset;
        std::size_t count;
    } reads[] = {{0, 4},         {64, 64},        {4094, 4},    {16382, 4},      {16380, 8},
                 {100, 2},       {40000, 13000},  {12, 1},      {30000, 20000},  {size - 1, 1},
                 {size - 8, 8},  {size - 20000, 20000}, {0, size}, {53000, 12288}, {5, 12289}};
    for (const auto& read : reads) {
        std::vector<std::uint8_t> bytes(read.count);
        ASSERT_TRUE(file.Read(read.offset, bytes.data(), bytes.size())) << read.offset << "+" << read.count;
        EXPECT_EQ(bytes, Expected(read.offset, read.count)) << read.offset << "+" << read.count;
    }
    const std::vector<std::uint8_t> field = Expected(16382, 4);
    EXPECT_EQ(file.U32(16382), field[0] | field[1] << 8 | field[2] << 16 | static_cast<std::uint32_t>(field[3]) << 24);
    EXPECT_TRUE(file.Ok());
}

TEST(BinaryFile, ReadsSmallerThanABlockFromASmallFile)
{
    ServiceTestFolder folder;
    os::BinaryFile file(folder.Write("small.bin", PatternFile(10)));
    EXPECT_EQ(file.U16(8), 0x0908u);
    EXPECT_EQ(file.U8(0), 0u);
    EXPECT_TRUE(file.Read(10, nullptr, 0));  // an empty run at the very end
    EXPECT_TRUE(file.Ok());
    EXPECT_EQ(file.U32(8), 0u);  // two bytes short
    EXPECT_FALSE(file.Ok());
}

TEST(BinaryFile, ReadPastTheEndFailsAndMarksTheFile)
{
    ServiceTestFolder folder;
    os::BinaryFile file(folder.Write("pattern.bin", PatternFile(5000)));
    std::uint8_t bytes[16] = {};
    EXPECT_FALSE(file.Read(4990, bytes, 16));
    EXPECT_FALSE(file.Ok());
    EXPECT_FALSE(file.Read(0, bytes, 4));  // stays failed, as a parser expects
    EXPECT_EQ(file.U64(0), 0u);

    os::BinaryFile missing(folder / "missing.bin");
    EXPECT_FALSE(missing.Ok());
    EXPECT_EQ(missing.Size(), 0u);
    EXPECT_FALSE(missing.Read(0, bytes, 1));
}
