/*
 * Reads and writes single pixels of 24-bit bitmaps through their scan lines, and mirrors or
 * lightens whole bitmaps in place. A row holds three bytes per pixel, blue first, while a TColor
 * has red in its low byte, so each access turns the order round. Coordinates are not checked here;
 * callers keep them inside the bitmap.
 */
#include "common/qt/PixelRoutines.h"

#include <algorithm>

TColor GetBitmapPixel(const platform::TBitmap& bitmap, int x, int y)
{
    const std::uint8_t* row = bitmap.ScanLine(y);
    const std::size_t at = 3 * static_cast<std::size_t>(x);
    // Bytes 0x10, 0x20, 0x30 in the row give the colour 0x00102030.
    return row[at + 2] + row[at + 1] * 256u + row[at] * 65536u;
}

void SetBitmapPixel(platform::TBitmap& bitmap, int x, int y, TColor colour)
{
    std::uint8_t* row = bitmap.ScanLine(y);
    const std::size_t at = 3 * static_cast<std::size_t>(x);
    // The casts keep eight bits each, so anything above the colour's low 24 bits is dropped.
    row[at] = static_cast<std::uint8_t>(colour >> 16);
    row[at + 1] = static_cast<std::uint8_t>(colour >> 8);
    row[at + 2] = static_cast<std::uint8_t>(colour);
}

TColor GetPixelColor(const platform::TImage& image, int x, int y)
{
    return GetBitmapPixel(image.Picture().Bitmap(), x, y);
}

void SetPixelColor(platform::TImage& image, int x, int y, TColor colour)
{
    SetBitmapPixel(image.Picture().Bitmap(), x, y, colour);
}

void MirrorBitmap(platform::TBitmap& bitmap)
{
    const int width = bitmap.Width();
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < width / 2; ++x) {
            // Both pixels are read before either is written, or one would be lost. With width 5,
            // columns 0 and 4 swap, then 1 and 3.
            const TColor left = GetBitmapPixel(bitmap, x, y);
            const TColor right = GetBitmapPixel(bitmap, width - 1 - x, y);
            SetBitmapPixel(bitmap, x, y, right);
            SetBitmapPixel(bitmap, width - 1 - x, y, left);
        }
}

void LightenBitmap(platform::TBitmap& bitmap, TColor colour)
{
    // Row by row over the bytes (blue, green, red per pixel): the cloud pictures
    // are blended at start-up, where a pixel-by-pixel walk showed in the time to
    // the first frame.
    const auto blue = static_cast<std::uint8_t>(colour >> 16);
    const auto green = static_cast<std::uint8_t>(colour >> 8);
    const auto red = static_cast<std::uint8_t>(colour);
    const std::size_t rowBytes = 3 * static_cast<std::size_t>(bitmap.Width());
    for (int y = 0; y < bitmap.Height(); ++y) {
        std::uint8_t* row = bitmap.ScanLine(y);
        for (std::size_t at = 0; at < rowBytes; at += 3) {
            // A black pixel takes the colour itself and a white one stays white; a second pass
            // with the same colour changes nothing.
            row[at] = std::max(row[at], blue);
            row[at + 1] = std::max(row[at + 1], green);
            row[at + 2] = std::max(row[at + 2], red);
        }
    }
}
