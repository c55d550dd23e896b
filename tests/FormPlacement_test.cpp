#include "FormPlacement.h"

#include "IniValues.h"
#include "SettingsFileSandbox.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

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

}  // namespace

// Without settings the window stands at (100, 100) in its design size, and the
// first close writes exactly this file.
TEST(FormPlacement, FirstCloseWritesTheWholeFile)
{
    SettingsFileSandbox sandbox;
    PlacedWindow window;
    LoadFormPlacement(window);
    EXPECT_EQ(window.frameGeometry(), QRect(100, 100, 713, 499));
    EXPECT_FALSE(window.isMaximized());

    IniWriteInteger("Beall", "Hatar", 3);
    SaveFormPlacement(window);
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
    LoadFormPlacement(window);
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
    LoadFormPlacement(window);
    window.show();
    QApplication::processEvents();
    ASSERT_NE(window.frameGeometry().size(), window.size()) << "the platform draws no frame";
    EXPECT_EQ(window.frameGeometry(), QRect(40, 50, 700, 450));

    SaveFormPlacement(window);
    EXPECT_EQ(sandbox.Read(), "[frmPlusszo]\nBal=40\nTeto=50\nSzel=700\nMag=450\nMaximal=0\n");
}

// A size that is not stored keeps the window's own client size, with the frame
// around it; a stored one is the outer size.
TEST(FormPlacement, OnlyStoredSizesIncludeTheFrame)
{
    SettingsFileSandbox sandbox;
    sandbox.Write("[frmPlusszo]\nSzel=700\n");
    PlacedWindow window;
    LoadFormPlacement(window);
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
        SaveFormPlacement(window);
        const QString expected = QString("[frmPlusszo]\nMaximal=1\nBal=%1\nTeto=%2\nSzel=%3\nMag=%4\n")
                                     .arg(normal.left()).arg(normal.top()).arg(normal.width()).arg(normal.height());
        EXPECT_EQ(sandbox.Read(), SettingsFileSandbox::NewFileText(expected.toStdString()));
    }
    sandbox.Write(stored);
    PlacedWindow window;
    LoadFormPlacement(window);
    window.show();
    QApplication::processEvents();
    EXPECT_TRUE(window.isMaximized());
    SaveFormPlacement(window);
    EXPECT_EQ(sandbox.Read(), stored);

    window.setWindowState(Qt::WindowNoState);
    QApplication::processEvents();
    EXPECT_EQ(window.frameGeometry(), QRect(40, 50, 700, 450));
}
