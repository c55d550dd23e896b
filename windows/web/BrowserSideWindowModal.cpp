// TSideWindow::exec in the browser: a page cannot wait inside a handler, so
// the window is opened modal and the call returns at once. The side windows
// are opened from menu and button handlers that do nothing after the window
// closes; their own buttons close them as on the desktop.
#include "windows/SideWindow.h"

int TSideWindow::exec()
{
    open();
    return result();
}
