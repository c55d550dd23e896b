// The clips' one format: WAV files of 16-bit PCM, mono, 22050 samples a
// second. Each clip is read and decoded once, on first use, and kept.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace platform {

inline constexpr int kSoundRate = 22050;  // samples a second, of every clip

using SoundSamples = std::vector<std::int16_t>;

// The samples of a WAV file of the clips' format; nothing for any other file
// (another encoding, rate or channel count, a cut file, not a WAV file at all).
std::optional<SoundSamples> DecodeWave(const QByteArray& file);

// Clips by their path (a Qt resource path such as ":/sounds/spring.wav", or a
// file), each read and decoded on first use and kept for the service's life.
// Used from the channels' own threads at once.
class SoundClipCache {
public:
    // The clip's samples; empty when it cannot be read or is of another format.
    std::shared_ptr<const SoundSamples> Get(const QString& path);

private:
    std::mutex mutex_;
    std::map<QString, std::shared_ptr<const SoundSamples>> clips_;
};

}  // namespace platform
