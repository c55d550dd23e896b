#include "platform/desktop/SoundChannelPlayer.h"

#include <algorithm>

namespace platform {

namespace {

// Samples handed to the output at a time: about 12 ms, so that a new request
// is seen within that long while a clip is being queued.
constexpr std::size_t kBlock = 256;

}  // namespace

SoundChannelPlayer::SoundChannelPlayer(std::unique_ptr<SoundOutput> output, std::shared_ptr<SoundClipCache> clips)
    : output_(std::move(output)), clips_(std::move(clips)), thread_([this] { run(); })
{
}

SoundChannelPlayer::~SoundChannelPlayer()
{
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
        ++requests_;
    }
    wake_.notify_one();
    thread_.join();
}

void SoundChannelPlayer::Play(std::vector<QString> clips)
{
    {
        std::lock_guard lock(mutex_);
        asked_ = std::move(clips);
        ++requests_;
    }
    wake_.notify_one();
}

bool SoundChannelPlayer::superseded(std::uint64_t number)
{
    std::lock_guard lock(mutex_);
    return requests_ != number;
}

void SoundChannelPlayer::run()
{
    output_->Prepare();
    std::uint64_t done = 0;
    for (;;) {
        std::vector<QString> clips;
        std::uint64_t number = 0;
        // What is queued plays out; then the output lingers a while for a
        // next clip, and is closed if none comes. (Asked before the lock is
        // taken: the output may ask its server, and a request never waits.)
        const auto until =
            open_ ? std::chrono::steady_clock::now() + std::chrono::milliseconds(output_->QueuedMs()) + kLinger
                  : std::chrono::steady_clock::time_point{};
        {
            std::unique_lock lock(mutex_);
            if (open_) {
                if (!wake_.wait_until(lock, until, [&] { return requests_ != done; })) {
                    lock.unlock();
                    close();
                    continue;
                }
            } else {
                wake_.wait(lock, [&] { return requests_ != done; });
            }
            if (quit_)
                break;
            clips = std::move(asked_);
            asked_.clear();
            number = done = requests_;
        }
        if (open_)
            output_->Discard();  // the new request replaces what plays
        playRequest(clips, number);
    }
    if (open_) {
        output_->Discard();
        close();
    }
}

void SoundChannelPlayer::playRequest(const std::vector<QString>& clips, std::uint64_t number)
{
    for (const QString& path : clips) {
        const auto samples = clips_->Get(path);
        for (std::size_t at = 0; at < samples->size(); at += kBlock) {
            if (superseded(number))
                return;  // replaced
            if (!ensureOpen())
                return;  // no sound to be had: the request is let go
            if (!output_->Write(samples->data() + at, std::min(kBlock, samples->size() - at))) {
                close();
                failed_ = true;
                failedAt_ = std::chrono::steady_clock::now();
                return;
            }
        }
    }
}

bool SoundChannelPlayer::ensureOpen()
{
    if (open_)
        return true;
    if (failed_ && std::chrono::steady_clock::now() - failedAt_ < kRetryAfter)
        return false;
    open_ = output_->Open();
    failed_ = !open_;
    if (failed_)
        failedAt_ = std::chrono::steady_clock::now();
    return open_;
}

void SoundChannelPlayer::close()
{
    if (!open_)
        return;
    output_->Close();
    open_ = false;
}

}  // namespace platform
