// A window's place, size and maximised state in the settings file, in the
// section named after the window (its objectName). Left, top, width and height
// are the outer bounds, frame included, of the window's normal (not maximised)
// state.
#pragma once

class QWidget;

// Reads "Bal", "Teto", "Szel", "Mag" and "Maximal", applying each as it comes;
// the window's minimum size still holds. A hidden window keeps the maximised
// state and shows itself maximised.
void LoadFormPlacement(QWidget& window);

// Writes "Maximal", then the normal bounds "Bal", "Teto", "Szel", "Mag". Throws
// std::runtime_error when the settings file cannot be written.
void SaveFormPlacement(QWidget& window);
