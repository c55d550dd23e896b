// TSideWindow::exec in the browser: a page cannot wait inside a handler, so
// the window is opened modal and the call returns at once. The side windows
// are opened from menu and button handlers that do nothing after the window
// closes; their own buttons close them as on the desktop, and so do the
// close key a finger can press (BrowserSideWindowTouch.cpp) and the browser's
// Back (BrowserSideWindowBack.cpp). The help window also leads to the page
// for teachers and parents (BrowserTeachersKey.cpp); the results window's
// controls are sized for a finger (BrowserResultsFingers.cpp).
#include "windows/SideWindow.h"

#include "windows/uBongesz.h"
#include "windows/uEredmenyek.h"
#include "windows/web/BrowserSideWindowBack.h"
#include "windows/web/BrowserResultsFingers.h"
#include "windows/web/BrowserSideWindowTouch.h"
#include "windows/web/BrowserTeachersKey.h"

int TSideWindow::exec()
{
    if (auto* results = qobject_cast<TfrmEredmenyek*>(this))
        platform::FitResultsToFingers(*results);
    platform::FitSideWindowToPage(*this);
    if (auto* browser = qobject_cast<TfrmBongesz*>(this))
        platform::OfferTeachersPage(*browser);
    open();
    // Opened a second time, the window would stand inactive over the game,
    // the keys still going to the game: it takes them, as at its first opening.
    activateWindow();
    platform::FollowBackWhileOpen(*this);
    return result();
}
