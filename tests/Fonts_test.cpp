// The design face: found where it is installed, at the sizes the windows use,
// with the digit widths the number line is laid out with.
#include "Fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Qt's offscreen platform on Windows reads faces only from Qt's own font
// folder, which is empty: there the font tests run on the windows platform.
bool windowsWithoutItsFonts()
{
#ifdef _WIN32
    return QGuiApplication::platformName() == QStringLiteral("offscreen");
#else
    return false;
#endif
}

TEST(Fonts, EverySizeOfTheWindowsIsDrawnAtThatSize)
{
    if (windowsWithoutItsFonts())
        GTEST_SKIP() << "run on the windows platform";
    struct Size {
        int pixels;
        bool bold;
    };
    // The windows' text, the number labels, the exercise, the About window's
    // title and the verdict.
    for (const Size size : {Size{13, false}, Size{13, true}, Size{16, false}, Size{19, true}, Size{21, true},
                            Size{35, true}}) {
        const QFontInfo given(platform::DesignFont(size.pixels, size.bold));
        EXPECT_EQ(given.pixelSize(), size.pixels) << given.family().toStdString();
        EXPECT_EQ(given.bold(), size.bold) << size.pixels;
    }
}

TEST(Fonts, NumberLabelsAreNinePixelsADigit)
{
    if (windowsWithoutItsFonts())
        GTEST_SKIP() << "run on the windows platform";
    const QFontMetrics metrics(platform::DesignFont(16));
    EXPECT_EQ(metrics.horizontalAdvance(QStringLiteral("1")), 9);
    EXPECT_EQ(metrics.horizontalAdvance(QStringLiteral("10")), 18);
    // The design's 45 px; Liberation Sans's hinting on Linux gives one less.
    EXPECT_NEAR(metrics.horizontalAdvance(QStringLiteral("30000")), 45, 1);
}

#ifdef _WIN32
TEST(Fonts, WindowsTextIsInMsSansSerif)
{
    if (windowsWithoutItsFonts())
        GTEST_SKIP() << "run on the windows platform";
    // Every Windows has it, and so does a Wine prefix made by our scripts.
    ASSERT_TRUE(QFontDatabase::families().contains(QStringLiteral("MS Sans Serif")));
    EXPECT_EQ(QFontInfo(platform::DesignFont(13)).family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(QFontInfo(platform::DesignFont(16)).family(), QStringLiteral("MS Sans Serif"));
}
#endif

}  // namespace
