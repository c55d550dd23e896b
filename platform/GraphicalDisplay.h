// The program needs a graphical display. Without one it says so in one line
// and ends with a non-zero code, instead of the platform layer's long advice
// and an abort.
#pragma once

#include <functional>
#include <string>

namespace platform {

// Before the application object exists: why there is no display to open, as
// the one line to print ("plusszo: needs a graphical display, but DISPLAY is
// not set"), or an empty text when one may be there. environment reads a
// variable (empty when unset). Only X11 and Wayland systems are checked;
// QT_QPA_PLATFORM, when set, says which display is wanted.
std::string MissingDisplay(const std::function<std::string(const char*)>& environment);
std::string MissingDisplay();

// While it lives, the platform layer's messages are held back; when it cannot
// open the display after all, the program prints one line naming the display
// and ends with exit code 1. Messages held back are passed on when it ends.
class DisplayOpening {
public:
    DisplayOpening();
    ~DisplayOpening();
    DisplayOpening(const DisplayOpening&) = delete;
    DisplayOpening& operator=(const DisplayOpening&) = delete;
};

}  // namespace platform
