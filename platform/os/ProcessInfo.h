// Facts about the running process that start-up needs.
#pragma once

#include <cstdint>
#include <string>

namespace os {

// Full path of the running executable.
std::string ExecutablePath();

// The random seed: the low 32 bits of the high-resolution counter, or the
// millisecond tick count where there is no such counter.
std::uint32_t ClockSeed();

// The platform's path separator as text ("\\" on Windows, "/" elsewhere).
char PathSeparator();

}  // namespace os
