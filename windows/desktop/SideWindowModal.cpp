// TSideWindow::exec on the desktop: QDialog's own, which waits for the window
// to close. The browser has its own (windows/web/BrowserSideWindowModal.cpp).
#include "windows/SideWindow.h"

int TSideWindow::exec() { return QDialog::exec(); }
