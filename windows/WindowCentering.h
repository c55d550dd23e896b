// Where a side window appears: centred over the main window.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

// The top-left corner that centres a window of frameSize over the owner's
// frame: half the difference in size, divided with truncation, and never
// left of or above the screen's origin.
QPoint CenteredOver(const QRect& ownerFrame, const QSize& frameSize);

// Moves the window so that it is centred over the program's main window, or
// over its screen when no main window is showing.
void CenterOverMainWindow(QWidget* window);
