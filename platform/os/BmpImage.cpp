/*
 * Checks the headers of a bitmap held in memory and works out where its rows lie, without touching
 * the pixels. One size check covers both headers, so the fields can then be read at fixed offsets.
 * A layout is returned only when the last row is known to end inside the data.
 */
#include "platform/os/BmpImage.h"

#include "platform/os/LittleEndian.h"

namespace os {

namespace {

constexpr std::size_t FileHeaderSize = 14;
constexpr std::uint32_t InfoHeaderSize = 40;  // BITMAPINFOHEADER; later versions only add to it
constexpr std::uint32_t CompressionNone = 0;  // BI_RGB

}  // namespace

std::optional<Bmp24Layout> FindBmp24Pixels(std::span<const std::uint8_t> data)
{
    if (data.size() < FileHeaderSize + InfoHeaderSize || data[0] != 'B' || data[1] != 'M')
        return std::nullopt;
    const std::uint32_t pixelOffset = Le32(data.data() + 10);
    const std::uint32_t headerSize = Le32(data.data() + 14);
    const auto width = static_cast<std::int32_t>(Le32(data.data() + 18));
    const auto height = static_cast<std::int32_t>(Le32(data.data() + 22));
    const std::uint16_t planes = Le16(data.data() + 26);
    const std::uint16_t bitsPerPixel = Le16(data.data() + 28);
    const std::uint32_t compression = Le32(data.data() + 30);
    if (headerSize < InfoHeaderSize || planes != 1 || bitsPerPixel != 24 || compression != CompressionNone)
        return std::nullopt;
    // A negative height marks rows stored from the top down.
    const std::int64_t rows = height < 0 ? -static_cast<std::int64_t>(height) : height;
    // The height was widened before its sign was turned, so even the lowest 32-bit value is
    // refused here instead of overflowing.
    if (width <= 0 || width > MaxBmpSide || rows == 0 || rows > MaxBmpSide)
        return std::nullopt;

    Bmp24Layout layout;
    layout.width = width;
    layout.height = static_cast<int>(rows);
    layout.bottomUp = height > 0;
    layout.pixelOffset = pixelOffset;
    // Rounds a row up to a multiple of 4: a width of 5 has 15 bytes of pixels and a stride of 16.
    layout.stride = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
    // The last row needs only its pixels, not its padding.
    const std::uint64_t end = std::uint64_t{pixelOffset} + (static_cast<std::uint64_t>(rows) - 1) * layout.stride +
                              static_cast<std::uint64_t>(width) * 3;
    // Pixels must not start inside the headers.
    if (pixelOffset < FileHeaderSize + headerSize || end > data.size())
        return std::nullopt;
    return layout;
}

}  // namespace os
