// The pictures and pages carried inside the program, read back from its resources.
#include "common/CodePage1250.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>
#include <QStringDecoder>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

QByteArray ResourceBytes(const QString& name)
{
    QFile file(":/assets/" + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

std::uint32_t LittleEndian(const QByteArray& bytes, int offset, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | static_cast<std::uint8_t>(bytes.at(offset + i));
    return value;
}

QRgb Pixel(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xffffffu; }

constexpr QRgb White = 0xffffff;
constexpr QRgb Black = 0x000000;

// The figure's frames: 36 x 62, black lines on white, the foot always on the
// bottom row from column 14 to 20.
constexpr int FrameWidth = 36;
constexpr int FrameHeight = 62;
constexpr int FootRow = 61;
constexpr int FootFrom = 14;
constexpr int FootTo = 20;
constexpr int BodyColumn = 14;
constexpr int NeckRow = 13;

struct FrameExtent {
    const char* file;
    int left, right, top, bottom;
    bool standing;
};

const FrameExtent Frames[] = {
    {"img1.bmp", 9, 21, 2, 61, true},
    {"img2.bmp", 9, 32, 12, 61, false},
    {"img3.bmp", 11, 34, 18, 61, false},
    {"img4.bmp", 11, 35, 2, 61, false},
    {"img5.bmp", 0, 32, 0, 61, true},
    {"img6.bmp", 8, 21, 2, 61, true},
};

}  // namespace

// Every bitmap is an uncompressed 24-bit BMP stored bottom-up, of its fixed size.
TEST(Assets, BitmapsAreUncompressed24BitOfTheirSizes)
{
    const std::vector<std::pair<const char*, QSize>> bitmaps = {
        {"img1.bmp", {36, 62}},       {"img2.bmp", {36, 62}},       {"img3.bmp", {36, 62}},
        {"img4.bmp", {36, 62}},       {"img5.bmp", {36, 62}},       {"img6.bmp", {36, 62}},
        {"imgHullam0.bmp", {61, 7}},  {"imgFelho1.bmp", {215, 104}}, {"imgFelho2.bmp", {620, 194}},
        {"imgFelho3.bmp", {161, 77}}, {"imgFelho4.bmp", {295, 189}}, {"imgFelho5.bmp", {114, 64}},
        {"imgFelho6.bmp", {365, 266}}, {"arrow_left.bmp", {20, 20}}, {"arrow_right.bmp", {20, 20}},
        {"plusszo.bmp", {32, 32}},
    };
    for (const auto& [file, size] : bitmaps) {
        SCOPED_TRACE(file);
        const QByteArray bytes = ResourceBytes(file);
        ASSERT_GE(bytes.size(), 54);
        EXPECT_EQ(bytes.left(2), QByteArray("BM"));
        EXPECT_EQ(LittleEndian(bytes, 18, 4), static_cast<std::uint32_t>(size.width()));
        EXPECT_EQ(LittleEndian(bytes, 22, 4), static_cast<std::uint32_t>(size.height()));  // positive: bottom-up
        EXPECT_EQ(LittleEndian(bytes, 28, 2), 24u);                                      // bits per pixel
        EXPECT_EQ(LittleEndian(bytes, 30, 4), 0u);                                       // no compression
        EXPECT_EQ(QImage(QString(":/assets/") + file).size(), size);
    }
}

TEST(Assets, FramesAreBlackLinesOnWhiteFillingTheirExtent)
{
    for (const FrameExtent& frame : Frames) {
        SCOPED_TRACE(frame.file);
        const QImage image(QString(":/assets/") + frame.file);
        ASSERT_EQ(image.size(), QSize(FrameWidth, FrameHeight));
        int left = FrameWidth, right = -1, top = FrameHeight, bottom = -1;
        for (int y = 0; y < FrameHeight; ++y)
            for (int x = 0; x < FrameWidth; ++x) {
                const QRgb colour = Pixel(image, x, y);
                ASSERT_TRUE(colour == White || colour == Black) << x << "," << y;
                if (colour == Black) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        EXPECT_EQ(left, frame.left);
        EXPECT_EQ(right, frame.right);
        EXPECT_EQ(top, frame.top);
        EXPECT_EQ(bottom, frame.bottom);
    }
}

// The figure stands on the same spot in every frame, and mirrored frames keep
// white as their see-through colour.
TEST(Assets, FramesShareFootLineBodyLineAndWhiteCorners)
{
    for (const FrameExtent& frame : Frames) {
        SCOPED_TRACE(frame.file);
        const QImage image(QString(":/assets/") + frame.file);
        ASSERT_EQ(image.size(), QSize(FrameWidth, FrameHeight));
        for (int x = 0; x < FrameWidth; ++x)
            EXPECT_EQ(Pixel(image, x, FootRow), x >= FootFrom && x <= FootTo ? Black : White) << "column " << x;
        EXPECT_EQ(Pixel(image, 0, FootRow), White);
        EXPECT_EQ(Pixel(image, FrameWidth - 1, FootRow), White);
        if (frame.standing) {
            for (int y = NeckRow; y <= FootRow; ++y)
                EXPECT_EQ(Pixel(image, BodyColumn, y), Black) << "row " << y;
        }
    }
}

TEST(Assets, WaveTileHasOneWavelengthOfWater)
{
    constexpr QRgb Water = 0x00ffff;
    constexpr QRgb Background = 0xc0c0ff;
    const std::vector<std::vector<std::pair<int, int>>> waterRuns = {
        {{0, 6}},
        {{0, 13}, {54, 60}},
        {{0, 16}, {51, 60}},
        {{0, 20}, {48, 60}},
        {{0, 23}, {45, 60}},
        {{0, 30}, {38, 60}},
        {},
    };
    const QImage tile(":/assets/imgHullam0.bmp");
    ASSERT_EQ(tile.size(), QSize(61, 7));
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 61; ++x) {
            bool water = false;
            for (const auto& [first, last] : waterRuns[y])
                water = water || (x >= first && x <= last);
            EXPECT_EQ(Pixel(tile, x, y), water ? Water : Background) << x << "," << y;
        }
}

// Lightening against the sky colour turns a cloud picture's dark sky into exactly
// that colour: its red and green stay below the sky's 125.
TEST(Assets, CloudPicturesHaveDarkSkyAroundTheCloud)
{
    for (int i = 1; i <= 6; ++i) {
        SCOPED_TRACE(i);
        const QImage cloud(QString(":/assets/imgFelho%1.bmp").arg(i));
        ASSERT_FALSE(cloud.isNull());
        const int w = cloud.width(), h = cloud.height();
        for (const QPoint corner : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)}) {
            const QRgb colour = Pixel(cloud, corner.x(), corner.y());
            EXPECT_LT(qRed(colour), 125);
            EXPECT_LT(qGreen(colour), 125);
        }
        const QRgb middle = Pixel(cloud, w / 2, h / 2);  // light cloud, not sky
        EXPECT_GT(qRed(middle), 180);
        EXPECT_GT(qGreen(middle), 180);
    }
}

TEST(Assets, IconsHaveTheirSizes)
{
    EXPECT_EQ(QImage(":/assets/plusszo.png").size(), QSize(32, 32));
    EXPECT_EQ(QImage(":/assets/plusszo.bmp").size(), QSize(32, 32));
}

// The pages are code page 1250 bytes that say so, and read back with the
// Hungarian letters intact.
TEST(Assets, PagesAreDeclaredAndEncodedAsWindows1250)
{
    for (const char* page : {"sugo.htm", "vasarlas.htm"}) {
        SCOPED_TRACE(page);
        const QByteArray bytes = ResourceBytes(page);
        ASSERT_FALSE(bytes.isEmpty());
        EXPECT_TRUE(bytes.contains("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">"));
        // Bytes that code page 1250 leaves unassigned.
        for (const char unassigned : {'\x81', '\x83', '\x88', '\x90', '\x98'})
            EXPECT_FALSE(bytes.contains(unassigned));
        const QString text = QString::fromStdU16String(FromCodePage1250(bytes.toStdString()));
        EXPECT_FALSE(text.contains(QChar::ReplacementCharacter));
        EXPECT_TRUE(text.contains(QString::fromUtf8("Kavrin")));
        // The licence the package and the About window state.
        EXPECT_TRUE(text.contains(QString::fromUtf8("MIT licenc")));
        if (QString(page) == "sugo.htm") {
            EXPECT_TRUE(text.contains("Ugorj!"));
            EXPECT_TRUE(text.contains(QString::fromUtf8("ő")));
            EXPECT_TRUE(text.contains(QString::fromUtf8("ű")));
        } else {
            EXPECT_TRUE(text.contains("https://www.kavrin.example/vasarlas"));
        }
    }
}

// The program's own code page table reads every assigned byte as Qt does
// where Qt knows the code page (with ICU, on Linux).
TEST(Assets, CodePageTableAgreesWithQt)
{
    QStringDecoder decode("windows-1250");
    if (!decode.isValid())
        GTEST_SKIP() << "this Qt does not know code page 1250";
    for (int byte = 0; byte < 256; ++byte) {
        const char one = static_cast<char>(byte);
        const QString ours = QString::fromStdU16String(FromCodePage1250(std::string(1, one)));
        if (ours != QChar(QChar::ReplacementCharacter)) {
            EXPECT_EQ(ours, decode(QByteArray(1, one))) << byte;
        }
    }
}
