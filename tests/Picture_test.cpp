// Pictures loaded from files: the program's bitmaps read exactly as Qt's own
// reader reads them, and other files still load.
#include "platform/Picture.h"

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Loads picture files through platform::TPicture and compares the pixels with what QImage reads
// from the same path. QImage equality also needs equal formats, so the expected side is converted
// to BGR888, the format the loaded bitmaps hold. Bitmaps come from the embedded assets and from
// two files written to a temporary folder, one stored bottom-up and one top-down. The last tests
// cover a PNG, missing files and icons made by platform::PngIcon.
QImage AsQtReadsIt(const QString& path) { return QImage(path).convertToFormat(QImage::Format_BGR888); }

TEST(Picture, EveryBitmapOfTheProgramLoadsAsQtReadsIt)
{
    const QStringList bitmaps = QDir(QStringLiteral(":/assets")).entryList({QStringLiteral("*.bmp")});
    // An empty or short listing would let the loop below pass without checking much.
    ASSERT_GE(bitmaps.size(), 15);
    for (const QString& name : bitmaps) {
        const QString path = QStringLiteral(":/assets/") + name;
        platform::TPicture picture;
        ASSERT_TRUE(picture.LoadFromFile(path)) << name.toStdString();
        EXPECT_EQ(picture.Bitmap().Image(), AsQtReadsIt(path)) << name.toStdString();
    }
}

TEST(Picture, OddWidthAndTopDownBitmapsLoadAsQtReadsThem)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QImage source(7, 5, QImage::Format_RGB888);  // 21 bytes a row: padded to 24 in the file
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            source.setPixel(x, y, qRgb(x * 30, y * 50, (x + y) * 10));
    const QString bottomUp = folder.filePath(QStringLiteral("odd.bmp"));
    ASSERT_TRUE(source.save(bottomUp, "BMP"));

    // The same rows stored from the top down: a negative height and the rows reversed.
    QFile file(bottomUp);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    ASSERT_EQ(bytes.at(28), 24) << "Qt wrote another depth";
    // The offset field is four bytes, low byte first. Reading one byte is enough while the pixels
    // start below 256, as with the usual 14 + 40 = 54.
    const int offset = static_cast<unsigned char>(bytes.at(10));
    const int stride = 24;
    QByteArray topDown = bytes.left(offset);
    // Rows lie bottom first in the source file, so its row 4 is the picture's top; copying from 4
    // down to 0 puts that one first.
    for (int row = source.height() - 1; row >= 0; --row)
        topDown += bytes.mid(offset + row * stride, stride);
    const qint32 negative = -source.height();
    // Bytes 22 to 25 hold the height, here -5. They are copied in the host's byte order, which
    // matches the file on little-endian machines.
    std::memcpy(topDown.data() + 22, &negative, 4);
    const QString topDownPath = folder.filePath(QStringLiteral("topdown.bmp"));
    QFile out(topDownPath);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(topDown);
    // Closing flushes the buffered bytes before the loop below loads the file.
    out.close();

    for (const QString& path : {bottomUp, topDownPath}) {
        platform::TPicture picture;
        ASSERT_TRUE(picture.LoadFromFile(path));
        EXPECT_EQ(picture.Bitmap().Image(), source.convertToFormat(QImage::Format_BGR888)) << path.toStdString();
    }
}

TEST(Picture, OtherFilesLoadThroughQtAndMissingOnesFail)
{
    platform::TPicture picture;
    EXPECT_TRUE(picture.LoadFromFile(QStringLiteral(":/assets/plusszo.png")));
    EXPECT_EQ(picture.Bitmap().Image(), AsQtReadsIt(QStringLiteral(":/assets/plusszo.png")));
    EXPECT_EQ(picture.Bitmap().Image().format(), QImage::Format_BGR888);

    platform::TPicture missing;
    EXPECT_FALSE(missing.LoadFromFile(QStringLiteral(":/assets/none.bmp")));
    EXPECT_TRUE(missing.Bitmap().Empty());
}

TEST(Picture, PngIconShowsItsFileWhenDrawnAndAMissingFileGivesANullIcon)
{
    const QString file = QStringLiteral(":/assets/plusszo.png");
    const QImage source(file, "PNG");
    ASSERT_FALSE(source.isNull());
    const QIcon icon = platform::PngIcon(file);
    EXPECT_FALSE(icon.isNull());
    EXPECT_EQ(icon.availableSizes(), QList<QSize>{source.size()});
    // As an icon made from the decoded picture draws it.
    const QImage drawn = icon.pixmap(source.size()).toImage();
    // Both sides pass through QIcon and QPixmap, so a pixel format changed on the way cannot make
    // them differ.
    EXPECT_EQ(drawn, QIcon(QPixmap::fromImage(source)).pixmap(source.size()).toImage());
    // A copy draws the same.
    const QIcon copy = icon;
    EXPECT_EQ(copy.pixmap(source.size()).toImage(), drawn);

    EXPECT_TRUE(platform::PngIcon(QStringLiteral(":/assets/none.png")).isNull());
}

}  // namespace
