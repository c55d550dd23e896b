// The design face: found where it is installed, at the sizes the windows use,
// with the digit widths the number line is laid out with.
#include "platform/Fonts.h"
#include "platform/FontsBundled.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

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

// The faces shipped in fonts\ beside the program are listed by name and
// registered for it; what is not a readable face is left out.
TEST(Fonts, ShippedFacesAreRegisteredForTheProgram)
{
    if (windowsWithoutItsFonts())
        GTEST_SKIP() << "run on the windows platform";
    const QString shipped = QStringLiteral("/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf");
    if (!QFile::exists(shipped))
        GTEST_SKIP() << "no " << shipped.toStdString();
    QTemporaryDir program;
    ASSERT_TRUE(program.isValid());
    EXPECT_TRUE(platform::BundledFontFiles(program.path()).isEmpty());
    QDir(program.path()).mkdir(QStringLiteral("fonts"));
    const QDir fonts(program.filePath(QStringLiteral("fonts")));
    ASSERT_TRUE(QFile::copy(shipped, fonts.filePath(QStringLiteral("b.ttf"))));
    for (const char* name : {"a.ttf", "LICENSE.txt"}) {
        QFile other(fonts.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(other.open(QIODevice::WriteOnly));
        other.write("not a face");
    }
    const QStringList files = platform::BundledFontFiles(program.path());
    EXPECT_EQ(files, QStringList({fonts.filePath(QStringLiteral("a.ttf")), fonts.filePath(QStringLiteral("b.ttf"))}));
    EXPECT_EQ(platform::RegisterBundledFonts(files), QStringList{platform::StandInFamily()});
    EXPECT_TRUE(QFontDatabase::families().contains(platform::StandInFamily()));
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
