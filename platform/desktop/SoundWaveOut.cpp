// Windows: the sound on waveOut (winmm), a device of its own for each channel,
// so that the effects and the voice play at once. A channel's thread queues
// its samples in a few small buffers; the device signals an event as it
// finishes each, and the thread waits on that event alone, never the game.
#ifdef _WIN32  // the desktop's sound on Windows only
#include "platform/Sound.h"
#include "platform/desktop/SoundThreaded.h"
#include "platform/desktop/SoundWave.h"

#include <windows.h>
#include <mmsystem.h>

#include <algorithm>
#include <array>

namespace platform {

namespace {

// Eight buffers of 512 samples (23 ms): about 190 ms queued at most, ahead of
// a busy moment of the machine; a new clip drops what is queued, and so does
// switching the sound off.
constexpr std::size_t kBuffers = 8;
constexpr std::size_t kBufferSamples = 512;
constexpr DWORD kWaitMs = 200;  // a wait on the device, checked again after this long
// A clip starts once this many buffers are queued (or its last one is): a
// device started on a single buffer runs dry at once (Wine's does), and the
// rest are queued in no time anyway.
constexpr std::size_t kStartBuffers = 3;

class WaveOutOutput final : public SoundOutput {
public:
    WaveOutOutput() : finished_(CreateEventW(nullptr, FALSE, FALSE, nullptr)) {}
    ~WaveOutOutput() override
    {
        if (device_)
            shut();
        if (finished_)
            CloseHandle(finished_);
    }

    // Windows loads its sound drivers when a program first asks for a device.
    void Prepare() override { waveOutGetNumDevs(); }

    bool Open() override
    {
        if (!finished_)
            return false;
        WAVEFORMATEX format{};
        format.wFormatTag = WAVE_FORMAT_PCM;
        format.nChannels = 1;
        format.nSamplesPerSec = kSoundRate;
        format.wBitsPerSample = 16;
        format.nBlockAlign = 2;
        format.nAvgBytesPerSec = kSoundRate * 2;
        if (waveOutOpen(&device_, WAVE_MAPPER, &format, reinterpret_cast<DWORD_PTR>(finished_), 0, CALLBACK_EVENT) !=
            MMSYSERR_NOERROR) {
            device_ = nullptr;
            return false;
        }
        headers_ = {};
        hold();
        return true;
    }

    bool Write(const std::int16_t* samples, std::size_t count) override
    {
        while (count > 0) {
            WAVEHDR* const header = freeHeader();
            if (!header)
                return false;
            const std::size_t part = std::min(count, kBufferSamples);
            auto& data = data_[std::size_t(header - headers_.data())];
            std::copy(samples, samples + part, data.begin());
            header->lpData = reinterpret_cast<LPSTR>(data.data());
            header->dwBufferLength = DWORD(part * sizeof(std::int16_t));
            header->dwFlags = 0;
            if (waveOutPrepareHeader(device_, header, sizeof *header) != MMSYSERR_NOERROR ||
                waveOutWrite(device_, header, sizeof *header) != MMSYSERR_NOERROR)
                return false;
            samples += part;
            count -= part;
            if (held_ && std::count_if(headers_.begin(), headers_.end(), playing) >= std::ptrdiff_t(kStartBuffers))
                start();
        }
        return true;
    }

    void Discard() override
    {
        waveOutReset(device_);
        hold();
    }

    int QueuedMs() override
    {
        start();  // asked once the clips are all queued
        DWORD bytes = 0;
        for (const WAVEHDR& header : headers_)
            if (playing(header))
                bytes += header.dwBufferLength;
        return int(bytes / 2 * 1000 / kSoundRate);
    }

    void Close() override
    {
        start();
        // What is queued plays out, unless the device stops answering.
        for (int waits = 0; waits < 5 && std::any_of(headers_.begin(), headers_.end(), playing); ++waits)
            WaitForSingleObject(finished_, kWaitMs);
        shut();
    }

private:
    static bool playing(const WAVEHDR& header)
    {
        return (header.dwFlags & WHDR_PREPARED) != 0 && (header.dwFlags & WHDR_DONE) == 0;
    }

    // A buffer the device has finished with (or never had), waiting for one
    // while all are queued; nothing when the device has stopped answering.
    WAVEHDR* freeHeader()
    {
        for (int waits = 0; waits < 5; ++waits) {
            for (WAVEHDR& header : headers_) {
                if (!playing(header)) {
                    if (header.dwFlags & WHDR_PREPARED)
                        waveOutUnprepareHeader(device_, &header, sizeof header);
                    return &header;
                }
            }
            WaitForSingleObject(finished_, kWaitMs);
        }
        return nullptr;
    }

    void hold()
    {
        waveOutPause(device_);
        held_ = true;
    }

    void start()
    {
        if (held_)
            waveOutRestart(device_);
        held_ = false;
    }

    void shut()
    {
        waveOutReset(device_);
        for (WAVEHDR& header : headers_)
            if (header.dwFlags & WHDR_PREPARED)
                waveOutUnprepareHeader(device_, &header, sizeof header);
        waveOutClose(device_);
        device_ = nullptr;
    }

    HANDLE finished_;
    HWAVEOUT device_ = nullptr;
    bool held_ = false;  // paused until enough is queued to start on
    std::array<WAVEHDR, kBuffers> headers_{};
    std::array<std::array<std::int16_t, kBufferSamples>, kBuffers> data_{};
};

class WaveOutMaker final : public SoundOutputMaker {
public:
    std::unique_ptr<SoundOutput> Make(SoundChannel) override { return std::make_unique<WaveOutOutput>(); }
};

}  // namespace

// Whether there is a device at all is learnt by the channels' threads: they
// load Windows' sound drivers as they start, not the program's own thread.
std::unique_ptr<Sound> MakeSound()
{
    WaveOutMaker outputs;
    return std::make_unique<ThreadedSound>(outputs);
}

}  // namespace platform

#endif
