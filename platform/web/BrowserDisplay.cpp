// In the browser the page is the display: there is always one, and nothing to
// hold back while it opens.
#include "platform/GraphicalDisplay.h"

namespace platform {

std::string MissingDisplay(const std::function<std::string(const char*)>& /*environment*/) { return std::string(); }

std::string MissingDisplay() { return std::string(); }

DisplayOpening::DisplayOpening() = default;

DisplayOpening::~DisplayOpening() = default;

}  // namespace platform
