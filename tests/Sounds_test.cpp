// The sounds carried inside the program, read back from its resources: every
// clip the game asks for is there, and every clip is a short, quiet PCM file of
// one format, all at one loudness, small enough for the browser to fetch.
#include "game/core/FlightNotes.h"
#include "game/core/GameConstants.h"
#include "game/core/SoundCues.h"
#include "game/core/SpokenWords.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace game;

constexpr int Rate = 22050;
constexpr double PeakLimitDb = -3.0;
constexpr double LoudnessSpreadDb = 1.0;
// What the browser fetches, each file compressed as a web server sends it.
constexpr qsizetype MostGzipBytes = 600000;

struct Clip {
    int format = 0, channels = 0, rate = 0, bits = 0;
    std::vector<double> samples;  // full scale 1

    double Seconds() const { return static_cast<double>(samples.size()) / Rate; }
};

std::uint32_t littleEndian(const QByteArray& bytes, qsizetype at, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | static_cast<std::uint8_t>(bytes.at(at + i));
    return value;
}

QByteArray resourceBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The format and the samples of a RIFF WAVE file; nothing when it is not one.
std::optional<Clip> readClip(const QByteArray& bytes)
{
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return std::nullopt;
    Clip clip;
    bool hasFormat = false;
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const qsizetype size = littleEndian(bytes, at + 4, 4);
        const qsizetype body = at + 8;
        if (body + size > bytes.size())
            return std::nullopt;
        if (id == "fmt " && size >= 16) {
            clip.format = static_cast<int>(littleEndian(bytes, body, 2));
            clip.channels = static_cast<int>(littleEndian(bytes, body + 2, 2));
            clip.rate = static_cast<int>(littleEndian(bytes, body + 4, 4));
            clip.bits = static_cast<int>(littleEndian(bytes, body + 14, 2));
            hasFormat = true;
        } else if (id == "data" && hasFormat && clip.bits == 16) {
            for (qsizetype i = body; i + 1 < body + size; i += 2)
                clip.samples.push_back(static_cast<std::int16_t>(littleEndian(bytes, i, 2)) / 32768.0);
        }
        at = body + size + (size & 1);
    }
    return hasFormat ? std::optional<Clip>(clip) : std::nullopt;
}

double db(double level) { return 20 * std::log10(level); }

double peakDb(const std::vector<double>& samples, std::size_t from, std::size_t to)
{
    double peak = 1e-9;
    for (std::size_t i = from; i < to && i < samples.size(); ++i)
        peak = std::max(peak, std::abs(samples[i]));
    return db(peak);
}

double rmsDb(const std::vector<double>& samples)
{
    double sum = 0;
    for (const double s : samples)
        sum += s * s;
    return db(std::sqrt(sum / static_cast<double>(samples.size())));
}

std::vector<std::string> effectNames()
{
    std::vector<std::string> names{"spring", "chime", "splash"};
    for (int note = 0; note < NoteCount; ++note)
        names.push_back(NoteName(note));
    return names;
}

// Every piece the game may say: each number the game shows, the operations
// and the verdicts.
std::set<std::string> spokenPieces()
{
    std::set<std::string> pieces;
    const auto add = [&](const std::vector<std::string>& words) { pieces.insert(words.begin(), words.end()); };
    for (std::int32_t n = 0; n <= MaxAnswer; ++n)
        add(NumberWords(n));
    add(ExerciseWords(1, true, 1));
    add(ExerciseWords(1, false, 1));
    add(VerdictWords(true, 0));
    add(VerdictWords(false, 0));
    return pieces;
}

QStringList allClips()
{
    QStringList clips;
    for (const QString& folder : {QStringLiteral(":/sounds"), QStringLiteral(":/voice")})
        for (const QString& name : QDir(folder).entryList(QDir::Files, QDir::Name))
            clips << folder + '/' + name;
    return clips;
}

}  // namespace

// The resources hold exactly the clips the game asks for: the three effects
// and the 24 notes, and a voice piece for every word of every number, exercise
// and verdict, nothing more.
TEST(Sounds, EveryClipTheGameAsksForIsCarried)
{
    std::set<std::string> effects;
    for (const std::string& name : effectNames())
        effects.insert(name + ".wav");
    std::set<std::string> carried;
    for (const QString& name : QDir(QStringLiteral(":/sounds")).entryList(QDir::Files))
        carried.insert(name.toStdString());
    EXPECT_EQ(carried, effects);

    std::set<std::string> voice;
    for (const std::string& piece : spokenPieces())
        voice.insert(piece + ".wav");
    carried.clear();
    for (const QString& name : QDir(QStringLiteral(":/voice")).entryList(QDir::Files))
        carried.insert(name.toStdString());
    EXPECT_EQ(carried, voice);

    // The cues name them by these paths.
    EXPECT_TRUE(QFile::exists(QString::fromStdString(TakeOffCue().clips.front())));
    EXPECT_TRUE(QFile::exists(QString::fromStdString(VerdictCue(false, 12345).clips.back())));
}

// 16-bit mono PCM at 22050 Hz; effects under 0.8 s, notes about 0.12 s, the
// voice's pieces trimmed of silence at both ends; no peak at -3 dBFS or above;
// one loudness (RMS) for all within 1 dB.
TEST(Sounds, EveryClipIsShortQuietAndAsLoudAsTheOthers)
{
    const QStringList clips = allClips();
    EXPECT_EQ(clips.size(), 3 + NoteCount + static_cast<qsizetype>(spokenPieces().size()));
    double quietest = 0, loudest = -200;
    for (const QString& path : clips) {
        SCOPED_TRACE(path.toStdString());
        const std::optional<Clip> clip = readClip(resourceBytes(path));
        ASSERT_TRUE(clip.has_value());
        EXPECT_EQ(clip->format, 1);  // PCM
        EXPECT_EQ(clip->channels, 1);
        EXPECT_EQ(clip->rate, Rate);
        EXPECT_EQ(clip->bits, 16);
        ASSERT_FALSE(clip->samples.empty());

        const double seconds = clip->Seconds();
        if (path.startsWith(":/sounds/note")) {
            EXPECT_NEAR(seconds, 0.12, 0.02);
        } else if (path.startsWith(":/sounds/")) {
            EXPECT_LT(seconds, 0.8);
        } else {
            EXPECT_GT(seconds, 0.1);
            EXPECT_LT(seconds, 1.5);
            // Sound within the first and the last 30 ms: no silence left around the piece.
            const auto edge = static_cast<std::size_t>(0.03 * Rate);
            EXPECT_GT(peakDb(clip->samples, 0, edge), -40);
            EXPECT_GT(peakDb(clip->samples, clip->samples.size() - edge, clip->samples.size()), -40);
        }
        EXPECT_LT(peakDb(clip->samples, 0, clip->samples.size()), PeakLimitDb);
        const double loudness = rmsDb(clip->samples);
        quietest = std::min(quietest, loudness);
        loudest = std::max(loudest, loudness);
    }
    EXPECT_LE(loudest - quietest, LoudnessSpreadDb) << "RMS from " << quietest << " to " << loudest << " dBFS";
    EXPECT_LT(loudest, -16) << "never loud";
}

// All the clips together, each compressed at gzip's level 9, stay within what
// the browser may fetch for sound (deflate's size plus gzip's 18 bytes of
// header and trailer a file).
TEST(Sounds, AllClipsTogetherAreSmall)
{
    qsizetype gzipped = 0;
    for (const QString& path : allClips()) {
        const QByteArray deflated = qCompress(resourceBytes(path), 9);  // 4 bytes of length, zlib's 6 around
        gzipped += deflated.size() - 4 - 6 + 18;
    }
    EXPECT_LE(gzipped, MostGzipBytes);
}
