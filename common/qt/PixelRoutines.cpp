#include "PixelRoutines.h"

#include <algorithm>

TColor GetBitmapPixel(const platform::TBitmap& bitmap, int x, int y)
{
    const std::uint8_t* row = bitmap.ScanLine(y);
    const std::size_t at = 3 * static_cast<std::size_t>(x);
    return row[at + 2] + row[at + 1] * 256u + row[at] * 65536u;
}

void SetBitmapPixel(platform::TBitmap& bitmap, int x, int y, TColor colour)
{
    std::uint8_t* row = bitmap.ScanLine(y);
    const std::size_t at = 3 * static_cast<std::size_t>(x);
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
            const TColor left = GetBitmapPixel(bitmap, x, y);
            const TColor right = GetBitmapPixel(bitmap, width - 1 - x, y);
            SetBitmapPixel(bitmap, x, y, right);
            SetBitmapPixel(bitmap, width - 1 - x, y, left);
        }
}

void LightenBitmap(platform::TBitmap& bitmap, TColor colour)
{
    for (int x = 0; x < bitmap.Width(); ++x)
        for (int y = 0; y < bitmap.Height(); ++y) {
            const TColor pixel = GetBitmapPixel(bitmap, x, y);
            TColor result = 0;
            for (int shift = 0; shift <= 16; shift += 8)
                result |= std::max(pixel >> shift & 0xFFu, colour >> shift & 0xFFu) << shift;
            SetBitmapPixel(bitmap, x, y, result);
        }
}
