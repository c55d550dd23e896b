#include "platform/Picture.h"

#include "platform/os/BmpImage.h"

#include <QFile>
#include <QIconEngine>
#include <QPainter>

#include <cstring>

namespace platform {

TBitmap::TBitmap(int width, int height) : image_(width, height, QImage::Format_BGR888)
{
    image_.fill(Qt::white);
}

TBitmap::TBitmap(const QImage& image) : image_(image.convertToFormat(QImage::Format_BGR888)) {}

namespace {

// An uncompressed 24-bit bitmap already holds our pixel format row by row, so
// its rows are copied as they are; Qt's general reader would convert every
// pixel twice, and it is the larger part of what the game does before its
// first frame. Nothing for any other kind of file.
std::optional<QImage> CopyBmp24(const QByteArray& bytes)
{
    const std::span data(reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size()));
    const std::optional<os::Bmp24Layout> layout = os::FindBmp24Pixels(data);
    if (!layout)
        return std::nullopt;
    QImage image(layout->width, layout->height, QImage::Format_BGR888);
    if (image.isNull())
        return std::nullopt;
    const std::size_t rowBytes = static_cast<std::size_t>(layout->width) * 3;
    for (int y = 0; y < layout->height; ++y)
        std::memcpy(image.scanLine(y), data.data() + layout->RowOffset(y), rowBytes);
    return image;
}

}  // namespace

namespace {

// An icon read from its PNG file when it is first drawn: a window whose icon
// is never shown (the full-screen game on a page) reads nothing, and a start
// decodes no PNG before the first scene.
class PngFileIconEngine : public QIconEngine {
public:
    explicit PngFileIconEngine(const QString& fileName) : fileName_(fileName) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        read().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return read().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return read().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return read().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return read().availableSizes(mode, state);
    }
    // Asked whenever a window takes the icon: answered without reading it.
    bool isNull() override { return decoded_ ? icon_.isNull() : !QFile::exists(fileName_); }
    QString key() const override { return QStringLiteral("PngFileIconEngine"); }
    QIconEngine* clone() const override { return new PngFileIconEngine(*this); }

private:
    const QIcon& read()
    {
        if (!decoded_) {
            decoded_ = true;
            icon_ = QIcon(QPixmap::fromImage(QImage(fileName_, "PNG")));
        }
        return icon_;
    }

    QString fileName_;
    bool decoded_ = false;
    QIcon icon_;
};

}  // namespace

QIcon PngIcon(const QString& fileName)
{
    return QIcon(new PngFileIconEngine(fileName));
}

bool TPicture::LoadFromFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (std::optional<QImage> copied = CopyBmp24(bytes)) {
        bitmap_ = TBitmap(*copied);
        return true;
    }
    // Any other picture is decoded by Qt from the bytes already read.
    const QImage image = QImage::fromData(bytes);
    if (image.isNull())
        return false;
    bitmap_ = TBitmap(image);
    return true;
}

TImage::TImage(QWidget* parent) : QWidget(parent) {}

void TImage::AssignPicture(const TPicture& source)
{
    picture_.Assign(source);
    if (autoSize_ && !picture_.Bitmap().Empty())
        resize(picture_.Width(), picture_.Height());
    update();
}

void TImage::SetAutoSize(bool on)
{
    autoSize_ = on;
    if (autoSize_ && !picture_.Bitmap().Empty())
        resize(picture_.Width(), picture_.Height());
}

void TImage::Refresh()
{
    repaint();
}

const QPixmap& DrawnPicture::For(const QImage& image, QSize target, bool transparent)
{
    if (image.cacheKey() == cacheKey_ && target == cacheSize_ && transparent == cacheTransparent_)
        return cache_;

    QImage prepared = image;
    if (transparent && !image.isNull()) {
        // The colour key is the bottom-left pixel, as the form library has it.
        const QRgb key = image.pixel(0, image.height() - 1);
        prepared = image.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < prepared.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(prepared.scanLine(y));
            for (int x = 0; x < prepared.width(); ++x)
                if ((row[x] & 0x00FFFFFFu) == (key & 0x00FFFFFFu))
                    row[x] = 0;
        }
    }
    if (target != image.size() && !target.isEmpty())
        prepared = prepared.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    cache_ = QPixmap::fromImage(prepared);
    cacheKey_ = image.cacheKey();
    cacheSize_ = target;
    cacheTransparent_ = transparent;
    return cache_;
}

const QPixmap& TImage::drawable()
{
    const QImage& image = picture_.Bitmap().Image();
    return drawn_.For(image, stretch_ ? size() : image.size(), transparent_);
}

void TImage::paintEvent(QPaintEvent*)
{
    if (picture_.Bitmap().Empty())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, drawable());
}

}  // namespace platform
