// The help and purchase commands of the main window.
#include "uPlusszo.h"

#include "EmbeddedPages.h"

void TfrmPlusszo::Sg1Click() { ShowEmbeddedPage(HelpPage); }

void TfrmPlusszo::Vsrls1Click() { ShowEmbeddedPage(PurchasePage); }
