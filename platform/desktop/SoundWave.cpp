/*
 * Turns WAV bytes into samples and keeps them by path. Get looks under the lock, reads and decodes
 * a missing clip without it, then locks again to store the result. What DecodeWave refuses is
 * stored as an empty clip, so a path that failed is not read again.
 */
#include "platform/desktop/SoundWave.h"

#include <QFile>

#include <cstring>

namespace platform {

namespace {

// Put together byte by byte, so neither the alignment of p nor the machine's byte order matters;
// the caller makes sure that four bytes are there.
std::uint32_t little32(const char* p)
{
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 | std::uint32_t(b[3]) << 24;
}

std::uint16_t little16(const char* p)
{
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return std::uint16_t(b[0] | b[1] << 8);
}

}  // namespace

std::optional<SoundSamples> DecodeWave(const QByteArray& file)
{
    const char* const data = file.constData();
    const qsizetype size = file.size();
    if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0)
        return std::nullopt;
    bool formatSeen = false;
    // Chunks follow one another, each padded to an even length; "fmt " comes
    // before "data", other chunks (a list of tags) are passed over.
    for (qsizetype at = 12; at + 8 <= size;) {
        const std::uint32_t length = little32(data + at + 4);
        const qsizetype body = at + 8;
        // Compared with the bytes left, which the loop's condition keeps from being negative, so
        // that a huge length cannot overflow a sum.
        if (length > std::uint64_t(size - body))
            return std::nullopt;
        if (std::memcmp(data + at, "fmt ", 4) == 0) {
            if (length < 16)
                return std::nullopt;
            const std::uint16_t encoding = little16(data + body);
            const std::uint16_t channels = little16(data + body + 2);
            const std::uint32_t rate = little32(data + body + 4);
            const std::uint16_t bits = little16(data + body + 14);
            if (encoding != 1 || channels != 1 || rate != kSoundRate || bits != 16)
                return std::nullopt;
            formatSeen = true;
        } else if (std::memcmp(data + at, "data", 4) == 0) {
            if (!formatSeen || length % 2 != 0)
                return std::nullopt;
            SoundSamples samples(length / 2);
            for (std::size_t i = 0; i < samples.size(); ++i)
                samples[i] = static_cast<std::int16_t>(little16(data + body + 2 * qsizetype(i)));
            return samples;
        }
        // A 5-byte chunk at 12 has its body at 20, so the next header is at 20 + 5 + 1 = 26.
        at = body + qsizetype(length) + qsizetype(length % 2);
    }
    return std::nullopt;
}

std::shared_ptr<const SoundSamples> SoundClipCache::Get(const QString& path)
{
    {
        std::lock_guard lock(mutex_);
        if (const auto kept = clips_.find(path); kept != clips_.end())
            return kept->second;
    }
    // Read outside the lock: the other channel plays on meanwhile.
    QFile file(path);
    std::optional<SoundSamples> decoded;
    if (file.open(QIODevice::ReadOnly))
        decoded = DecodeWave(file.readAll());
    auto clip = std::make_shared<const SoundSamples>(decoded ? std::move(*decoded) : SoundSamples());
    std::lock_guard lock(mutex_);
    // Should the other channel have stored this path meanwhile, emplace keeps its clip and this
    // one is dropped: both share the first.
    return clips_.emplace(path, std::move(clip)).first->second;
}

}  // namespace platform
