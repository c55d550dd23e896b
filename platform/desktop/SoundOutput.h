// One channel's way to the loudspeaker on the desktop (a PulseAudio stream, a
// waveOut device), used only by that channel's own thread. It is opened when
// the channel has something to play and closed soon after it has played it
// all, so that nothing runs while the game is silent.
#pragma once

#include "platform/Sound.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace platform {

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Called once by the channel's thread when it starts: loads what opening
    // needs (a client library, the system's sound drivers), so that the first
    // clip is not kept waiting for it, and the program's start not at all.
    virtual void Prepare() {}
    // Connects to the sound server or opens the device; false where there is none.
    virtual bool Open() = 0;
    // Queues samples (16-bit mono at kSoundRate), waiting while the queue is
    // full: for a few milliseconds at most, while the queue plays on. False
    // when the way has broken (the server went away).
    virtual bool Write(const std::int16_t* samples, std::size_t count) = 0;
    // Drops what is queued and not yet played.
    virtual void Discard() = 0;
    // How long what is queued still plays, in milliseconds.
    virtual int QueuedMs() = 0;
    // Waits until what is queued has played, then closes.
    virtual void Close() = 0;
};

// Makes each channel its own output.
class SoundOutputMaker {
public:
    virtual ~SoundOutputMaker() = default;
    virtual std::unique_ptr<SoundOutput> Make(SoundChannel channel) = 0;
};

}  // namespace platform
