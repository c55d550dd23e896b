// The help and purchase commands of the main window.
#include "uPlusszo.h"

// Placeholder until the pages and the browser window are in.
void TfrmPlusszo::Sg1Click() {}

void TfrmPlusszo::Vsrls1Click() {}
