// The menu's commands of the main window: help, purchase page and About.
#include "game/uPlusszo.h"

#include "platform/Application.h"
#include "windows/EmbeddedPages.h"
#include "windows/uNevjegy.h"

void TfrmPlusszo::Sg1Click() { ShowEmbeddedPage(HelpPage); }

void TfrmPlusszo::Vsrls1Click() { ShowEmbeddedPage(PurchasePage); }

void TfrmPlusszo::Nevjegy1Click()
{
    platform::Application::CreateWaitingWindows();
    if (frmNevjegy != nullptr)
        frmNevjegy->exec();
}
