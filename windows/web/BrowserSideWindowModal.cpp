// TSideWindow::exec in the browser: a page cannot wait inside a handler, so
// the window is opened modal and the call returns at once. The side windows
// are opened from menu and button handlers that do nothing after the window
// closes; their own buttons close them as on the desktop, and so does the
// close key a finger can press (BrowserSideWindowTouch.cpp).
#include "windows/SideWindow.h"

#include "windows/web/BrowserSideWindowTouch.h"

int TSideWindow::exec()
{
    platform::FitSideWindowToPage(*this);
    open();
    return result();
}
