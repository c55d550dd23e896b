// The help and purchase commands of the main window.
#include "game/uPlusszo.h"

#include "windows/EmbeddedPages.h"

void TfrmPlusszo::Sg1Click() { ShowEmbeddedPage(HelpPage); }

void TfrmPlusszo::Vsrls1Click() { ShowEmbeddedPage(PurchasePage); }
