// The menu's commands of the main window: help, purchase page and About.
// Whichever way a side window was opened (the mouse, Alt and the arrows, the
// number pad) and closed, the keyboard then goes back to the round.
#include "game/uPlusszo.h"

#include "platform/Application.h"
#include "windows/EmbeddedPages.h"
#include "windows/uBongesz.h"
#include "windows/uNevjegy.h"

void TfrmPlusszo::Sg1Click()
{
    followSideWindows();
    ShowEmbeddedPage(HelpPage);
}

void TfrmPlusszo::Vsrls1Click()
{
    followSideWindows();
    ShowEmbeddedPage(PurchasePage);
}

void TfrmPlusszo::Nevjegy1Click()
{
    followSideWindows();
    if (frmNevjegy != nullptr)
        frmNevjegy->exec();
}

void TfrmPlusszo::followSideWindows()
{
    platform::Application::CreateWaitingWindows();
    for (QDialog* side : {static_cast<QDialog*>(frmBongesz), static_cast<QDialog*>(frmNevjegy)})
        if (side != nullptr)
            connect(side, &QDialog::finished, this, &TfrmPlusszo::sideWindowClosed, Qt::UniqueConnection);
}

// A window opened from the menu bar by the keyboard leaves the bar with the
// keyboard when it closes, where Enter and Tab no longer reach the round; one
// opened by the mouse leaves it wherever it was. Either way it comes back to
// the answer while one can be given, otherwise to the window, where Enter
// presses "Új számítás".
void TfrmPlusszo::sideWindowClosed()
{
    if (state_.AnswerOpen())
        takeAnswerFocus();
    else
        setFocus(Qt::OtherFocusReason);
}
