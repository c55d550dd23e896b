// What a screen reader learns of the main window: the window is a window, the
// controls have Hungarian names, and the verdict the scene paints is an alert
// that is announced when it appears.
#pragma once

// Makes the main window and the scene's verdict known to assistive
// technology with the roles above. Installing it again changes nothing.
void InstallMainWindowAccessibility();
