// Pixel access to the 24-bit bitmaps of picture controls. Colours are values
// 0x00BBGGRR: red in the low byte, then green, then blue.
#pragma once

#include "common/Colours.h"
#include "platform/Picture.h"

// The pixel at column x of row y (row 0 at the top). x and y must be inside.
TColor GetPixelColor(const platform::TImage& image, int x, int y);
// Writes the pixel; the image is not repainted.
void SetPixelColor(platform::TImage& image, int x, int y, TColor colour);

// Bitmap-level forms of the same, used by the window's operations.
TColor GetBitmapPixel(const platform::TBitmap& bitmap, int x, int y);
void SetBitmapPixel(platform::TBitmap& bitmap, int x, int y, TColor colour);

// Mirrors left to right in place; an odd width keeps its middle column.
void MirrorBitmap(platform::TBitmap& bitmap);
// Every channel of every pixel becomes the larger of its own and the colour's.
void LightenBitmap(platform::TBitmap& bitmap, TColor colour);
