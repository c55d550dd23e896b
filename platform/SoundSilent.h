// The sound service where there is no sound: every clip is played in silence.
#pragma once

#include "platform/Sound.h"

namespace platform {

class SilentSound final : public Sound {
public:
    void Play(SoundChannel, const std::vector<QString>&) override {}
    void SetOn(bool) override {}
};

}  // namespace platform
