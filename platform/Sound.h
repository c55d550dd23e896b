// The game's sound: short clips (effects, notes, the voice's pieces) played on
// two channels at once, the effects and the voice, each one clip after
// another. Each target plays them its own way (PulseAudio on Linux, waveOut on
// Windows, Web Audio in the browser); where there is no sound to be had (no
// sound server, no device, no Web Audio) the game plays on in silence.
#pragma once

#include <QString>

#include <memory>
#include <vector>

namespace platform {

enum class SoundChannel { Effect, Voice };  // played at once, each one clip after another

class Sound {
public:
    virtual ~Sound() = default;
    // Plays the named clips (":/sounds/spring.wav", ":/voice/het.wav", ...) one after another on
    // the channel, in place of what it was playing. Never blocks; silent when sound is off or absent.
    virtual void Play(SoundChannel channel, const std::vector<QString>& clips) = 0;
    virtual void SetOn(bool on) = 0;  // off: stops and plays nothing until on again
};

std::unique_ptr<Sound> MakeSound();  // the target's service; a silent one when there is no sound

}  // namespace platform
