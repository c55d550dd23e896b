// The main window's settings: placement and the chosen limit.
#include "uPlusszo.h"

// Placeholder until the settings file is in: nothing is restored or stored yet.
void TfrmPlusszo::LoadSettings() {}

void TfrmPlusszo::SaveSettings() {}

void TfrmPlusszo::FormClose() { SaveSettings(); }
