// Linux: the sound on PulseAudio (which PipeWire desktops serve as well),
// through its client library's simple API, one playback stream for each
// channel, used only by the channel's own thread. The library is not linked
// but loaded by the channels' threads: without it (not installed) the service
// is silent, and so is a channel that finds no server, without a word.
#pragma once

#include "platform/Sound.h"

#include <memory>

namespace platform {

// The service on the PulseAudio client library of that file name.
std::unique_ptr<Sound> MakePulseSound(const char* library);

}  // namespace platform
