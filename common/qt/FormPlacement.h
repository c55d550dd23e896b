// A window's place, size and maximised state in the settings file, in the
// section named after the window (its objectName). Left, top, width and height
// are the outer bounds, frame included, of the window's normal (not maximised)
// state.
#pragma once

#include <QRect>
#include <QSize>

#include <cstdint>
#include <vector>

class QWidget;
class SettingsSession;

// Reads "Bal", "Teto", "Szel", "Mag" and "Maximal" from settings. The
// window's minimum size still holds, its size is kept to what the screen it
// lands on can show, and a place wholly off every screen is brought back onto
// the primary screen. A hidden window keeps the maximised state and shows
// itself maximised.
void LoadFormPlacement(QWidget& window, const SettingsSession& settings);

// Writes "Maximal", then the normal bounds "Bal", "Teto", "Szel", "Mag" into
// settings. A maximised window writes the bounds it last had in its normal
// state (a size it never had there, with a frame that was never known, is not
// written).
void SaveFormPlacement(QWidget& window, SettingsSession& settings);

// Where stored outer bounds put a window, given the screens' available areas
// (the first is the primary screen). The size is at least minimum and at most
// what the screen with the largest share of the window can show (the primary
// screen when the window is on none); a window left wholly off every screen
// is moved onto the primary one, whole. Any 32-bit values give a rectangle
// well inside the int range.
QRect PlaceOnScreens(std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height, QSize minimum,
                     const std::vector<QRect>& screens);
