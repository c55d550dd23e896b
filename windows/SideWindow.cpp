#include "windows/SideWindow.h"

#include "windows/WindowCentering.h"

#include <QKeyEvent>

#include <utility>

TSideWindow::TSideWindow(QWidget* parent, Qt::WindowFlags flags, std::function<void()> escape)
    : QDialog(parent, flags), escape_(std::move(escape))
{
}

void TSideWindow::keyPressEvent(QKeyEvent* event)
{
    // Esc never just rejects the dialog: the window decides what it means.
    if (event->matches(QKeySequence::Cancel)) {
        escape_();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TSideWindow::showEvent(QShowEvent* event)
{
    CenterOverMainWindow(this);
    QDialog::showEvent(event);
}
