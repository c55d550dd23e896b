// Pixel access, mirroring and lightening of 24-bit bitmaps.
#include "common/qt/PixelRoutines.h"

#include <gtest/gtest.h>

namespace {

// Checks the pixel functions on small bitmaps with known contents. This helper makes neighbouring
// pixels differ so that a misplaced one shows: in a 5 by 3 bitmap, x 4 and y 2 give 0x050A0F +
// 0x200000 = 0x250A0F. The mirror and copy tests build on it, while the channel tests set their
// pixels by hand.
platform::TBitmap numbered(int width, int height)
{
    platform::TBitmap bitmap(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            SetBitmapPixel(bitmap, x, y, static_cast<TColor>(0x010203 * (x + 1) + 0x100000 * y) & 0xFFFFFF);
    return bitmap;
}

TEST(PixelRoutines, ColourValuesAreRedLowBlueHighOverBlueGreenRedBytes)
{
    platform::TBitmap bitmap(2, 2);
    EXPECT_EQ(GetBitmapPixel(bitmap, 1, 1), 16777215u);  // white
    SetBitmapPixel(bitmap, 1, 0, 0xFF000000u | 0x00FF8040u);  // the top byte is ignored
    const std::uint8_t* row = bitmap.ScanLine(0);
    // Pixel 1 starts at byte 1 * 3 = 3 of the row.
    EXPECT_EQ(row[3], 0xFF);  // blue
    EXPECT_EQ(row[4], 0x80);  // green
    EXPECT_EQ(row[5], 0x40);  // red
    EXPECT_EQ(GetBitmapPixel(bitmap, 1, 0), 0x00FF8040u);
    SetBitmapPixel(bitmap, 0, 1, 0);
    EXPECT_EQ(GetBitmapPixel(bitmap, 0, 1), 0u);
}

TEST(PixelRoutines, MirroringSwapsColumnsAndTwiceRestores)
{
    const platform::TBitmap original = numbered(5, 3);
    platform::TBitmap bitmap = original;
    MirrorBitmap(bitmap);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(GetBitmapPixel(bitmap, x, y), GetBitmapPixel(original, 4 - x, y));
    MirrorBitmap(bitmap);
    EXPECT_EQ(bitmap.Image(), original.Image());

    // One column has no partner to swap with, and a height of 0 leaves no rows to touch.
    for (const auto& [w, h] : {std::pair{1, 4}, {6, 0}}) {
        platform::TBitmap thin = w * h != 0 ? numbered(w, h) : platform::TBitmap(w, h);
        const QImage before = thin.Image();
        MirrorBitmap(thin);
        EXPECT_EQ(thin.Image(), before);
    }
}

TEST(PixelRoutines, LighteningAgainstTheSkyTakesTheLargerOfEachChannel)
{
    const TColor sky = 16743805;  // red 125, green 125, blue 255
    platform::TBitmap bitmap(3, 1);
    SetBitmapPixel(bitmap, 0, 0, 0);
    SetBitmapPixel(bitmap, 1, 0, 0xFFFFFF);
    SetBitmapPixel(bitmap, 2, 0, 200 | 100 << 8 | 50 << 16);
    LightenBitmap(bitmap, sky);
    EXPECT_EQ(GetBitmapPixel(bitmap, 0, 0), sky);
    EXPECT_EQ(GetBitmapPixel(bitmap, 1, 0), 0xFFFFFFu);
    // Channel by channel this is max(200, 125), max(100, 125) and max(50, 255).
    EXPECT_EQ(GetBitmapPixel(bitmap, 2, 0), 200u | 125u << 8 | 255u << 16);
}

TEST(PixelRoutines, AssignedPictureIsACopy)
{
    platform::TImage source, shown;
    source.Picture().Bitmap() = numbered(4, 2);
    shown.SetAutoSize(true);
    shown.AssignPicture(source.Picture());
    EXPECT_EQ(shown.size(), QSize(4, 2));
    MirrorBitmap(source.Picture().Bitmap());
    EXPECT_EQ(GetPixelColor(shown, 0, 0), GetPixelColor(source, 3, 0));
    // Had the pixels been shared, mirroring the source would have changed both controls and these
    // two would be equal.
    EXPECT_NE(GetPixelColor(shown, 0, 0), GetPixelColor(source, 0, 0));
}

}  // namespace
