// Window placement in the browser: the main window fills the page's canvas,
// which the page itself sizes to the browser's window, so a place or size of
// its own means nothing there. The placement keys of the settings file are
// neither read nor written (a file taken from a desktop keeps them as they are).
#include "common/qt/FormPlacement.h"

void LoadFormPlacement(QWidget& /*window*/, const SettingsSession& /*settings*/) {}

void SaveFormPlacement(QWidget& /*window*/, SettingsSession& /*settings*/) {}
