// The desktop's sound service: the effects and the voice each on a channel of
// their own (SoundChannelPlayer), played at once; the target gives the
// outputs (PulseAudio streams on Linux, waveOut devices on Windows, or a
// test's fakes).
#pragma once

#include "platform/Sound.h"
#include "platform/desktop/SoundChannelPlayer.h"
#include "platform/desktop/SoundOutput.h"

#include <atomic>
#include <memory>

namespace platform {

class ThreadedSound final : public Sound {
public:
    explicit ThreadedSound(SoundOutputMaker& outputs);

    void Play(SoundChannel channel, const std::vector<QString>& clips) override;
    void SetOn(bool on) override;

private:
    std::shared_ptr<SoundClipCache> clips_ = std::make_shared<SoundClipCache>();
    SoundChannelPlayer effect_;
    SoundChannelPlayer voice_;
    std::atomic<bool> on_ = true;
};

}  // namespace platform
