// One channel of the desktop's sound on a thread of its own: it takes the
// clips to play from the game's thread without making it wait (a request is
// put in its place and the thread woken), and plays them one after another
// onto the channel's output, which it opens for them and closes when they
// have played.
#pragma once

#include "platform/desktop/SoundOutput.h"
#include "platform/desktop/SoundWave.h"

#include <QString>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

class SoundChannelPlayer {
public:
    SoundChannelPlayer(std::unique_ptr<SoundOutput> output, std::shared_ptr<SoundClipCache> clips);
    ~SoundChannelPlayer();  // stops what plays, and ends the thread
    SoundChannelPlayer(const SoundChannelPlayer&) = delete;
    SoundChannelPlayer& operator=(const SoundChannelPlayer&) = delete;

    // In place of what the channel plays or was asked to play: these clips,
    // one after another (none: silence). Returns at once.
    void Play(std::vector<QString> clips);

    // How long the output stays open after the last clip has played, for the
    // next clip to start on it at once (a note after a note).
    static constexpr std::chrono::milliseconds kLinger{500};
    // After the output could not be opened (no server, no device), how long
    // requests are let go before it is tried again.
    static constexpr std::chrono::milliseconds kRetryAfter{2000};

private:
    void run();
    // Plays the request of this number, until a newer one comes.
    void playRequest(const std::vector<QString>& clips, std::uint64_t number);
    bool superseded(std::uint64_t number);
    bool ensureOpen();
    void close();

    std::unique_ptr<SoundOutput> output_;
    std::shared_ptr<SoundClipCache> clips_;
    bool open_ = false;  // the thread's own
    std::chrono::steady_clock::time_point failedAt_{};
    bool failed_ = false;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<QString> asked_;    // the latest request, guarded by mutex_
    std::uint64_t requests_ = 0;    // how many requests were made, guarded by mutex_
    bool quit_ = false;             // guarded by mutex_
    std::thread thread_;
};

}  // namespace platform
