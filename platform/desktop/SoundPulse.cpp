#ifndef _WIN32  // the desktop's sound on Linux only
#include "platform/desktop/SoundPulse.h"

#include "platform/desktop/SoundThreaded.h"
#include "platform/desktop/SoundWave.h"

#include <pulse/simple.h>

#include <dlfcn.h>

#include <mutex>
#include <string>

namespace platform {

namespace {

// The library's few functions of the simple API, found when it is loaded:
// by the first channel's thread as it starts, so that the program's start
// does not wait for the library and the many it brings along. It stays loaded for the program's life: its threads and its
// exit handlers may outlive any one stream.
class PulseLibrary {
public:
    explicit PulseLibrary(std::string file) : file_(std::move(file)) {}

    // Loads the library on first use; false when it is not there.
    bool Loaded()
    {
        std::call_once(loading_, [this] { found_ = load(); });
        return found_;
    }

    decltype(&pa_simple_new) open = nullptr;
    decltype(&pa_simple_write) write = nullptr;
    decltype(&pa_simple_flush) flush = nullptr;
    decltype(&pa_simple_get_latency) latency = nullptr;
    decltype(&pa_simple_drain) drain = nullptr;
    decltype(&pa_simple_free) free = nullptr;

private:
    bool load()
    {
        void* const handle = dlopen(file_.c_str(), RTLD_NOW | RTLD_LOCAL);
        return handle && find(handle, "pa_simple_new", open) && find(handle, "pa_simple_write", write) &&
               find(handle, "pa_simple_flush", flush) && find(handle, "pa_simple_get_latency", latency) &&
               find(handle, "pa_simple_drain", drain) && find(handle, "pa_simple_free", free);
    }

    template <typename Function>
    static bool find(void* handle, const char* name, Function& function)
    {
        function = reinterpret_cast<Function>(dlsym(handle, name));
        return function != nullptr;
    }

    std::string file_;
    std::once_flag loading_;
    bool found_ = false;
};

constexpr std::uint32_t bytesOf(int ms) { return std::uint32_t(ms) * kSoundRate / 1000 * 2; }

// How far ahead a stream is filled: long enough to ride out a busy moment of
// the machine, and no hindrance to a new clip, for which what is queued is
// dropped. A stream starts playing once the first 20 ms are there.
constexpr int kAheadMs = 80;
constexpr int kStartMs = 20;

class PulseOutput final : public SoundOutput {
public:
    PulseOutput(std::shared_ptr<PulseLibrary> library, const char* name) : pa_(std::move(library)), name_(name) {}
    ~PulseOutput() override
    {
        if (stream_)
            pa_->free(stream_);
    }

    void Prepare() override { pa_->Loaded(); }

    bool Open() override
    {
        if (!pa_->Loaded())
            return false;
        const pa_sample_spec format{PA_SAMPLE_S16LE, kSoundRate, 1};
        pa_buffer_attr buffer{};
        buffer.maxlength = std::uint32_t(-1);
        buffer.tlength = bytesOf(kAheadMs);
        buffer.prebuf = bytesOf(kStartMs);
        buffer.minreq = bytesOf(kStartMs);
        buffer.fragsize = std::uint32_t(-1);
        int error = 0;
        stream_ = pa_->open(nullptr, "Plusszo", PA_STREAM_PLAYBACK, nullptr, name_, &format, nullptr, &buffer, &error);
        broken_ = false;
        return stream_ != nullptr;
    }

    bool Write(const std::int16_t* samples, std::size_t count) override
    {
        int error = 0;
        broken_ = pa_->write(stream_, samples, count * sizeof *samples, &error) < 0;
        return !broken_;
    }

    void Discard() override
    {
        int error = 0;
        if (!broken_)
            pa_->flush(stream_, &error);
    }

    int QueuedMs() override
    {
        int error = 0;
        const pa_usec_t latency = broken_ ? pa_usec_t(-1) : pa_->latency(stream_, &error);
        return latency == pa_usec_t(-1) ? 0 : int(latency / 1000);
    }

    void Close() override
    {
        int error = 0;
        if (!broken_)
            pa_->drain(stream_, &error);
        pa_->free(stream_);
        stream_ = nullptr;
    }

private:
    std::shared_ptr<PulseLibrary> pa_;
    const char* name_;
    pa_simple* stream_ = nullptr;
    bool broken_ = false;
};

// Each channel's stream is named for it in the server's list of streams.
class PulseOutputMaker final : public SoundOutputMaker {
public:
    explicit PulseOutputMaker(std::shared_ptr<PulseLibrary> library) : pa_(std::move(library)) {}
    std::unique_ptr<SoundOutput> Make(SoundChannel channel) override
    {
        return std::make_unique<PulseOutput>(pa_, channel == SoundChannel::Effect ? "Hanghatások" : "Beszéd");
    }

private:
    std::shared_ptr<PulseLibrary> pa_;
};

}  // namespace

std::unique_ptr<Sound> MakePulseSound(const char* library)
{
    PulseOutputMaker outputs(std::make_shared<PulseLibrary>(library));
    return std::make_unique<ThreadedSound>(outputs);
}

std::unique_ptr<Sound> MakeSound()
{
    return MakePulseSound("libpulse-simple.so.0");
}

}  // namespace platform

#endif
