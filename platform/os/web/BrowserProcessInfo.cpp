// Process facts in the browser. A page has no program file: the program is
// named as living in a folder that the page's file system does not have, so
// nothing is ever read or written beside it, and its settings go to the
// user's folder, which the page keeps in the browser's storage.
#include "platform/os/ProcessInfo.h"

#include <emscripten.h>

#include <cmath>

namespace os {

std::string ExecutablePath() { return "/plusszo/plusszo"; }

// The page's high-resolution clock (milliseconds since the page opened, with
// fractions) in microseconds.
std::uint32_t ClockSeed()
{
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(std::llround(emscripten_get_now() * 1000.0)));
}

char PathSeparator() { return '/'; }

}  // namespace os
