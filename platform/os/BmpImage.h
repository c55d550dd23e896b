// Where the pixels of an uncompressed 24-bit Windows bitmap (.bmp) file lie,
// from the published BITMAPFILEHEADER / BITMAPINFOHEADER layout. Such a file
// stores its rows as blue, green, red bytes, each row padded to 4 bytes, so the
// rows can be copied as they are: the program's pictures are all of this kind.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace os {

struct Bmp24Layout {
    int width = 0;
    int height = 0;
    std::size_t pixelOffset = 0;  // of the first stored row
    std::size_t stride = 0;       // bytes from one stored row to the next
    bool bottomUp = true;         // the first stored row is the bottom one

    // Offset of the bytes of picture row y (0 is the top row).
    std::size_t RowOffset(int y) const
    {
        const int stored = bottomUp ? height - 1 - y : y;
        return pixelOffset + static_cast<std::size_t>(stored) * stride;
    }
};

// The layout of an uncompressed 24-bit bitmap whose rows all lie inside data.
// Nothing for any other file: another depth, a compressed or palette bitmap, an
// OS/2 header, a size of 0 or above MaxBmpSide, or pixels cut short.
std::optional<Bmp24Layout> FindBmp24Pixels(std::span<const std::uint8_t> data);

inline constexpr int MaxBmpSide = 32768;

}  // namespace os
