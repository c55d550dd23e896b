/*
 * Hands each request to its channel's player, both sharing one clip cache, and drops requests
 * while the sound is off.
 */
#include "platform/desktop/SoundThreaded.h"

namespace platform {

ThreadedSound::ThreadedSound(SoundOutputMaker& outputs)
    : effect_(outputs.Make(SoundChannel::Effect), clips_), voice_(outputs.Make(SoundChannel::Voice), clips_)
{
}

void ThreadedSound::Play(SoundChannel channel, const std::vector<QString>& clips)
{
    if (!on_)
        return;
    (channel == SoundChannel::Effect ? effect_ : voice_).Play(clips);
}

void ThreadedSound::SetOn(bool on)
{
    // exchange gives the old value: only going from on to off sends the silencing empty requests.
    if (on_.exchange(on) && !on) {
        effect_.Play({});
        voice_.Play({});
    }
}

}  // namespace platform
