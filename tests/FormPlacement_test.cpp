#include "common/qt/FormPlacement.h"

#include "common/ProgramEnvironment.h"
#include "settings/SettingsSession.h"
#include "tests/SettingsFileSandbox.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cstdint>
#include <vector>

#include <ostream>

// Readable rectangles in failure messages.
static void PrintTo(const QRect& rect, std::ostream* out)
{
    *out << "(" << rect.x() << ", " << rect.y() << ") " << rect.width() << "x" << rect.height();
}

namespace {

// A stand-in for the main window: same name, design size and minimum size.
class PlacedWindow : public QWidget {
public:
    PlacedWindow()
    {
        setObjectName("frmPlusszo");
        setMinimumSize(620, 420);
        resize(713, 499);
    }
};

// One load or one save of the placement, as the main window makes them.
void loadPlacement(QWidget& window) { LoadFormPlacement(window, SettingsSession(IniFileName())); }

void savePlacement(QWidget& window)
{
    SettingsSession settings(IniFileName());
    SaveFormPlacement(window, settings);
    ASSERT_EQ(settings.Commit(), std::nullopt);
}

}  // namespace

// Without settings the window stands at (100, 100) in its design size, and the
// first close writes exactly this file.
TEST(FormPlacement, FirstCloseWritesTheWholeFile)
{
    SettingsFileSandbox sandbox;
    PlacedWindow window;
    loadPlacement(window);
    EXPECT_EQ(window.frameGeometry(), QRect(100, 100, 713, 499));
    EXPECT_FALSE(window.isMaximized());

    SettingsSession settings(sandbox.Path());
    settings.WriteInteger("Beall", "Hatar", 3);
    SaveFormPlacement(window, settings);
    ASSERT_EQ(settings.Commit(), std::nullopt);
    EXPECT_EQ(sandbox.Read(),
              SettingsFileSandbox::NewFileText(
                  "[Beall]\nHatar=3\n[frmPlusszo]\nMaximal=0\nBal=100\nTeto=100\nSzel=713\nMag=499\n"));
}

// Stored values apply one by one: hexadecimal places, the minimum size holds,
// an unreadable size keeps the current one, and 2 counts as maximised.
TEST(FormPlacement, StoredValuesPlaceTheWindow)
{
    SettingsFileSandbox sandbox;
    sandbox.Write("[FRMPLUSSZO]\nbal=0x20\nTeto=$20\nSzel=100\nMag=abc\nMaximal=2\n");
    PlacedWindow window;
    loadPlacement(window);
    EXPECT_EQ(window.pos(), QPoint(32, 32));
    EXPECT_EQ(window.size(), QSize(620, 499));
    EXPECT_TRUE(window.windowState().testFlag(Qt::WindowMaximized));
}

// The outer size restored before the window is shown stays its outer size once
// the window system has put its frame around it, so it does not grow per start.
TEST(FormPlacement, RestoredSizeIncludesTheFrame)
{
    SettingsFileSandbox sandbox;
    sandbox.Write("[frmPlusszo]\nBal=40\nTeto=50\nSzel=700\nMag=450\n");
    PlacedWindow window;
    loadPlacement(window);
    window.show();
    QApplication::processEvents();
    ASSERT_NE(window.frameGeometry().size(), window.size()) << "the platform draws no frame";
    EXPECT_EQ(window.frameGeometry(), QRect(40, 50, 700, 450));

    savePlacement(window);
    EXPECT_EQ(sandbox.Read(), "[frmPlusszo]\nBal=40\nTeto=50\nSzel=700\nMag=450\nMaximal=0\n");
}

// A size that is not stored keeps the window's own client size, with the frame
// around it; a stored one is the outer size.
TEST(FormPlacement, OnlyStoredSizesIncludeTheFrame)
{
    SettingsFileSandbox sandbox;
    sandbox.Write("[frmPlusszo]\nSzel=700\n");
    PlacedWindow window;
    loadPlacement(window);
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(window.frameGeometry().width(), 700);
    EXPECT_EQ(window.height(), 499);
}

// A maximised window stores its normal bounds and 1; restored, it shows
// maximised again and gets those bounds back when it is un-maximised.
TEST(FormPlacement, MaximisedWindowKeepsItsNormalBounds)
{
    SettingsFileSandbox sandbox;
    const std::string stored = "[frmPlusszo]\nMaximal=1\nBal=40\nTeto=50\nSzel=700\nMag=450\n";
    {
        PlacedWindow window;
        window.setGeometry(40, 50, 700, 450);
        window.show();
        QApplication::processEvents();
        const QRect normal = window.frameGeometry();
        window.setWindowState(Qt::WindowMaximized);
        QApplication::processEvents();
        ASSERT_NE(window.frameGeometry(), normal);
        savePlacement(window);
        const QString expected = QString("[frmPlusszo]\nMaximal=1\nBal=%1\nTeto=%2\nSzel=%3\nMag=%4\n")
                                     .arg(normal.left()).arg(normal.top()).arg(normal.width()).arg(normal.height());
        EXPECT_EQ(sandbox.Read(), SettingsFileSandbox::NewFileText(expected.toStdString()));
    }
    sandbox.Write(stored);
    PlacedWindow window;
    loadPlacement(window);
    window.show();
    QApplication::processEvents();
    EXPECT_TRUE(window.isMaximized());
    savePlacement(window);
    EXPECT_EQ(sandbox.Read(), stored);

    window.setWindowState(Qt::WindowNoState);
    QApplication::processEvents();
    EXPECT_EQ(window.frameGeometry(), QRect(40, 50, 700, 450));
}

// Stored bounds are kept to what the screens can show: the size to the screen
// with the largest share of the window, a place wholly off every screen back
// on the primary one, whole; no stored number overflows, however large.
TEST(FormPlacement, PlaceKeepsTheWindowToTheScreens)
{
    const std::vector<QRect> screens{QRect(0, 0, 1920, 1050), QRect(1920, -200, 1280, 1024)};
    const QSize minimum(620, 420);
    constexpr std::int64_t maxInt = 2147483647;
    constexpr std::int64_t minInt = -2147483648LL;
    struct Case {
        std::int64_t left, top, width, height;
        QRect placed;
    };
    const Case cases[] = {
        {100, 100, 713, 499, QRect(100, 100, 713, 499)},        // as stored
        {100, 100, 100000, 100000, QRect(100, 100, 1920, 1050)},  // size bounded by the primary
        {100, 100, 100, 50, QRect(100, 100, 620, 420)},         // the minimum
        {-600, 900, 713, 499, QRect(-600, 900, 713, 499)},      // partly off: as stored
        {2000, 0, 5000, 5000, QRect(2000, 0, 1280, 1024)},      // bounded by the second screen
        {3300, 100, 713, 499, QRect(1207, 100, 713, 499)},      // wholly off, to the right
        {maxInt, maxInt, 713, 499, QRect(1207, 551, 713, 499)},
        {minInt, minInt, maxInt, maxInt, QRect(0, 0, 1920, 1050)},
        {minInt, 100, 713, 499, QRect(0, 100, 713, 499)},
        {100, minInt, minInt, minInt, QRect(100, 0, 620, 420)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlaceOnScreens(c.left, c.top, c.width, c.height, minimum, screens), c.placed)
            << c.left << ", " << c.top << ", " << c.width << ", " << c.height;
}

// The same through the settings file, on this screen: an oversized window
// is no larger than the screen, a far-away one comes onto it, and the bounds
// written back are those.
TEST(FormPlacement, HugeOrFarStoredValuesComeBackOnTheScreen)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (const char* stored : {"Bal=100\nTeto=100\nSzel=100000\nMag=100000\n",
                               "Bal=2147483647\nTeto=-2147483648\nSzel=2147483647\nMag=-2147483648\n"}) {
        SettingsFileSandbox sandbox;
        sandbox.Write(std::string("[frmPlusszo]\n") + stored);
        PlacedWindow window;
        loadPlacement(window);
        EXPECT_LE(window.frameGeometry().width(), screen.width()) << stored;
        EXPECT_LE(window.frameGeometry().height(), screen.height()) << stored;
        EXPECT_TRUE(screen.intersects(window.frameGeometry())) << stored;
        savePlacement(window);
        const QRect placed = window.frameGeometry();
        EXPECT_EQ(sandbox.Read(), QString("[frmPlusszo]\nBal=%1\nTeto=%2\nSzel=%3\nMag=%4\nMaximal=0\n")
                                      .arg(placed.left()).arg(placed.top()).arg(placed.width()).arg(placed.height())
                                      .toStdString());
    }
}

// A window that was maximised all its life writes the place it was given and
// leaves out the sizes it never had with a frame around them, so the next
// start in the normal state has the design size; closed maximised again and
// again, it keeps the stored normal bounds.
TEST(FormPlacement, AlwaysMaximisedWindowKeepsWhatItWasGiven)
{
    SettingsFileSandbox sandbox;
    sandbox.Write("[frmPlusszo]\nMaximal=1\n");
    {
        PlacedWindow window;
        loadPlacement(window);
        window.show();
        QApplication::processEvents();
        ASSERT_TRUE(window.isMaximized());
        savePlacement(window);
    }
    EXPECT_EQ(sandbox.Read(), "[frmPlusszo]\nMaximal=1\nBal=100\nTeto=100\n");

    const std::string stored = "[frmPlusszo]\nMaximal=1\nBal=40\nTeto=50\nSzel=700\nMag=450\n";
    sandbox.Write(stored);
    for (int run = 0; run < 3; ++run) {
        PlacedWindow window;
        loadPlacement(window);
        window.show();
        QApplication::processEvents();
        savePlacement(window);
        EXPECT_EQ(sandbox.Read(), stored) << "run " << run;
    }
}
