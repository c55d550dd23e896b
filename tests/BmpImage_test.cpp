// Finding the pixels of a 24-bit bitmap file, and refusing every other file.
#include "platform/os/BmpImage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Writes the low byte first, the order bitmap headers use: 54 becomes 36 00 00 00 in hex. The four
// bytes must already exist, since operator[] neither checks the offset nor grows the vector.
void Put32(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

void Put16(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint16_t value)
{
    bytes[offset] = static_cast<std::uint8_t>(value);
    bytes[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

// A bitmap file as a paint program writes it: 14-byte file header, 40-byte
// info header, then the padded rows.
std::vector<std::uint8_t> BitmapFile(std::int32_t width, std::int32_t height, std::uint16_t bits = 24)
{
    // A negative height still means that many rows, so -2 gives 2 here; the header field at offset
    // 22 keeps the sign.
    const std::size_t rows = static_cast<std::size_t>(height < 0 ? -height : height);
    // Pixel bytes are rounded up to a multiple of four: 5 pixels of 24 bits take 15 bytes and a
    // stride of 16, while 4 pixels take 12 and get no padding.
    const std::size_t stride = (static_cast<std::size_t>(width) * bits / 8 + 3) / 4 * 4;
    // The vector starts zeroed, so a field not set below reads 0, among them the compression at
    // offset 30, where 0 means uncompressed.
    std::vector<std::uint8_t> bytes(54 + rows * stride);
    bytes[0] = 'B';
    bytes[1] = 'M';
    Put32(bytes, 2, static_cast<std::uint32_t>(bytes.size()));
    Put32(bytes, 10, 54);
    Put32(bytes, 14, 40);
    Put32(bytes, 18, static_cast<std::uint32_t>(width));
    Put32(bytes, 22, static_cast<std::uint32_t>(height));
    Put16(bytes, 26, 1);
    Put16(bytes, 28, bits);
    return bytes;
}

TEST(BmpImage, BottomUpRowsArePaddedToFourBytes)
{
    const auto bytes = BitmapFile(5, 3);  // 15 bytes of pixels, 16 stored per row
    const auto layout = os::FindBmp24Pixels(bytes);
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->width, 5);
    EXPECT_EQ(layout->height, 3);
    EXPECT_EQ(layout->stride, 16u);
    EXPECT_EQ(layout->RowOffset(0), 54u + 2 * 16);  // the top row is stored last
    EXPECT_EQ(layout->RowOffset(2), 54u);
}

TEST(BmpImage, NegativeHeightStoresRowsFromTheTop)
{
    const auto bytes = BitmapFile(4, -2);
    const auto layout = os::FindBmp24Pixels(bytes);
    ASSERT_TRUE(layout);
    // The sign must not reach the caller as a height; it shows only in the row offsets, with row 0
    // right behind the headers and row 1 one 12-byte stride later.
    EXPECT_EQ(layout->height, 2);
    EXPECT_EQ(layout->RowOffset(0), 54u);
    EXPECT_EQ(layout->RowOffset(1), 54u + 12);
}

TEST(BmpImage, LastRowNeedsNoPadding)
{
    // The file has 54 + 2 * 16 = 86 bytes, but only 54 + 16 + 15 = 85 are needed, so the first
    // pop_back still passes and the second does not.
    auto bytes = BitmapFile(5, 2);  // 15 bytes of pixels and 1 of padding a row
    bytes.pop_back();               // the last row's padding byte
    EXPECT_TRUE(os::FindBmp24Pixels(bytes));
    bytes.pop_back();  // now a pixel byte is missing
    EXPECT_FALSE(os::FindBmp24Pixels(bytes));
}

TEST(BmpImage, RefusesEveryOtherFile)
{
    struct Case {
        const char* what;
        std::size_t offset;
        std::uint32_t value;
        int size;  // 2 or 4 bytes, 1 for a single byte
    };
    // Each value goes into a fresh 2x2 file of 54 + 2 * 8 = 70 bytes. Its pixels need 8 + 6 bytes,
    // so a pixel offset of 60 runs to 74, past the end, whereas 56 would still fit. 0xfffffffb is
    // -5 when read as a signed width.
    const Case cases[] = {
        {"not a bitmap", 0, 'P', 1},
        {"OS/2 header", 14, 12, 4},
        {"two planes", 26, 2, 2},
        {"32 bits per pixel", 28, 32, 2},
        {"run-length compressed", 30, 1, 4},
        {"bit fields", 30, 3, 4},
        {"zero width", 18, 0, 4},
        {"negative width", 18, 0xfffffffbu, 4},
        {"zero height", 22, 0, 4},
        {"too wide", 18, os::MaxBmpSide + 1, 4},
        {"too tall", 22, os::MaxBmpSide + 1, 4},
        {"pixels beyond the end", 10, 60, 4},
        {"pixels inside the headers", 10, 40, 4},
        {"huge pixel offset", 10, 0xffffffffu, 4},
        {"huge header", 14, 0xfffffff0u, 4},
    };
    for (const Case& c : cases) {
        auto bytes = BitmapFile(2, 2);
        if (c.size == 1)
            bytes[c.offset] = static_cast<std::uint8_t>(c.value);
        else if (c.size == 2)
            Put16(bytes, c.offset, static_cast<std::uint16_t>(c.value));
        else
            Put32(bytes, c.offset, c.value);
        EXPECT_FALSE(os::FindBmp24Pixels(bytes)) << c.what;
    }
    EXPECT_FALSE(os::FindBmp24Pixels(BitmapFile(4, 4, 8))) << "palette bitmap";
    const auto whole = BitmapFile(2, 2);
    // One byte less than the two headers take together.
    EXPECT_FALSE(os::FindBmp24Pixels(std::span(whole).first(53))) << "header cut short";
    EXPECT_FALSE(os::FindBmp24Pixels({})) << "empty";
}

}  // namespace
