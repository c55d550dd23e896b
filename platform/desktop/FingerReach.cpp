// On the desktop a press reaches only what lies under it, as the window
// system itself hands presses out, whether a mouse or a finger made it.
#include "platform/FingerReach.h"

namespace platform {

double FingerReach(const QMouseEvent&) { return 0; }

}  // namespace platform
