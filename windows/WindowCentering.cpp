/*
 * Places a window over the visible main window, or failing that over its screen; with neither, the
 * window stays where it is.
 */
#include "windows/WindowCentering.h"

#include <QApplication>
#include <QScreen>

#include <algorithm>

QPoint CenteredOver(const QRect& ownerFrame, const QSize& frameSize)
{
    // An owner at left 100, 800 wide, puts a 500-wide window at (800 - 500) / 2 + 100 = 250.
    const int x = (ownerFrame.width() - frameSize.width()) / 2 + ownerFrame.left();
    const int y = (ownerFrame.height() - frameSize.height()) / 2 + ownerFrame.top();
    return QPoint(std::max(x, 0), std::max(y, 0));
}

namespace {
// The main window is the program's one top-level window that is not a dialog.
QWidget* visibleMainWindow(const QWidget* except)
{
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* candidate : windows)
        if (candidate != except && candidate->windowType() == Qt::Window && candidate->isVisible())
            return candidate;
    return nullptr;
}
}  // namespace

void CenterOverMainWindow(QWidget* window)
{
    QRect owner;
    if (QWidget* main = visibleMainWindow(window))
        owner = main->frameGeometry();
    else if (QScreen* screen = window->screen())
        owner = screen->geometry();
    else
        return;
    // Frame sizes are used on both sides, so title bars and borders count in the centring.
    window->move(CenteredOver(owner, window->frameGeometry().size()));
}
