// Bitmaps of 24 bits per pixel and the picture control that shows them.
#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <cstdint>

namespace platform {

// A 24-bit bitmap: blue, green, red bytes per pixel, row 0 at the top.
class TBitmap {
public:
    TBitmap() = default;
    TBitmap(int width, int height);
    explicit TBitmap(const QImage& image);  // converted to 24 bits

    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    bool Empty() const { return image_.isNull(); }

    // The first byte of row y (row 0 is the top row).
    std::uint8_t* ScanLine(int y) { return image_.scanLine(y); }
    const std::uint8_t* ScanLine(int y) const { return image_.constScanLine(y); }

    const QImage& Image() const { return image_; }
    QImage& Image() { return image_; }

private:
    QImage image_;
};

// An icon from a PNG file or resource, read when it is first drawn.
QIcon PngIcon(const QString& fileName);

// What a picture control shows. Assign copies: a later change of the source
// does not show in the copy.
class TPicture {
public:
    void Assign(const TPicture& source) { bitmap_ = source.bitmap_; }
    bool LoadFromFile(const QString& fileName);  // also resource paths (":/...")

    TBitmap& Bitmap() { return bitmap_; }
    const TBitmap& Bitmap() const { return bitmap_; }
    int Width() const { return bitmap_.Width(); }
    int Height() const { return bitmap_.Height(); }

private:
    TBitmap bitmap_;
};

// A picture made ready to draw: with transparent, without the colour of its
// bottom-left pixel (as the form library has it); scaled to the target size
// when that differs. Prepared once and kept while the picture's content, the
// size and the transparency stay as they were.
class DrawnPicture {
public:
    const QPixmap& For(const QImage& image, QSize target, bool transparent);

private:
    QPixmap cache_;
    qint64 cacheKey_ = -1;
    QSize cacheSize_;
    bool cacheTransparent_ = false;
};

// The picture control: shows its picture at its top left, or stretched to its
// size; with Transparent the colour of the picture's bottom-left pixel is not
// drawn; with AutoSize it takes the picture's size whenever a picture is assigned.
class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);

    TPicture& Picture() { return picture_; }
    const TPicture& Picture() const { return picture_; }
    // Assigns a copy of source and applies AutoSize; repaints when next drawn.
    void AssignPicture(const TPicture& source);

    void SetAutoSize(bool on);
    void SetTransparent(bool on) { transparent_ = on; update(); }
    void SetStretch(bool on) { stretch_ = on; update(); }
    bool AutoSize() const { return autoSize_; }
    bool Transparent() const { return transparent_; }
    bool Stretch() const { return stretch_; }

    // Repaints at once (after changes made to the picture's pixels).
    void Refresh();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QPixmap& drawable();

    TPicture picture_;
    bool autoSize_ = false;
    bool transparent_ = false;
    bool stretch_ = false;
    // What was last drawn, prepared once: a paint never converts or rescales again.
    DrawnPicture drawn_;
};

}  // namespace platform
