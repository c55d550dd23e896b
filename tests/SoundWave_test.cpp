#include "platform/desktop/SoundWave.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>

namespace {

void put16(std::string& out, unsigned value)
{
    out += char(value & 0xFF);
    out += char(value >> 8 & 0xFF);
}

void put32(std::string& out, unsigned value)
{
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

std::string chunk(const std::string& id, const std::string& body)
{
    std::string out = id;
    put32(out, unsigned(body.size()));
    out += body;
    if (body.size() % 2 != 0)
        out += '\0';
    return out;
}

std::string format(unsigned encoding = 1, unsigned channels = 1, unsigned rate = 22050, unsigned bits = 16)
{
    std::string body;
    put16(body, encoding);
    put16(body, channels);
    put32(body, rate);
    put32(body, rate * channels * bits / 8);
    put16(body, channels * bits / 8);
    put16(body, bits);
    return chunk("fmt ", body);
}

// Three samples: the least, nought and the greatest.
std::string samples() { return std::string("\x00\x80\x00\x00\xff\x7f", 6); }

QByteArray wave(const std::string& chunks)
{
    std::string out = "RIFF";
    put32(out, unsigned(chunks.size() + 4));
    out += "WAVE" + chunks;
    return QByteArray(out.data(), qsizetype(out.size()));
}

}  // namespace

// A clip of the program's format gives its samples, also with other chunks
// (tags, of an odd length and padded) before its data.
TEST(SoundWave, clipsOfTheFormatGiveTheirSamples)
{
    const platform::SoundSamples expected{-32768, 0, 32767};
    for (const QByteArray& file : {wave(format() + chunk("data", samples())),
                                   wave(format() + chunk("LIST", "INFOx") + chunk("data", samples()))}) {
        const auto decoded = platform::DecodeWave(file);
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(*decoded, expected);
    }
}

// Any other file is refused whole, never played as noise.
TEST(SoundWave, otherFilesAreRefused)
{
    const std::pair<const char*, QByteArray> cases[] = {
        {"stereo", wave(format(1, 2) + chunk("data", samples() + samples()))},
        {"44100 a second", wave(format(1, 1, 44100) + chunk("data", samples()))},
        {"8-bit", wave(format(1, 1, 22050, 8) + chunk("data", samples()))},
        {"floating point", wave(format(3, 1, 22050, 32) + chunk("data", samples() + samples()))},
        {"data before its format", wave(chunk("data", samples()) + format())},
        {"no data", wave(format())},
        {"half a sample", wave(format() + chunk("data", samples() + "x"))},
        {"cut short", wave(format() + chunk("data", samples())).chopped(2)},
        {"not a WAV file", QByteArray("RIFX....WAVEfmt ")},
        {"empty", QByteArray()},
    };
    for (const auto& [name, file] : cases)
        EXPECT_FALSE(platform::DecodeWave(file).has_value()) << name;
}

// A clip is read once and kept: gone from its place, it still plays; a clip
// that cannot be read plays as nothing.
TEST(SoundWave, clipsAreReadOnceAndKept)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("clip.wav");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(wave(format() + chunk("data", samples())));
    file.close();

    platform::SoundClipCache clips;
    EXPECT_EQ(clips.Get(path)->size(), 3u);
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_EQ(clips.Get(path)->size(), 3u);
    EXPECT_TRUE(clips.Get(folder.filePath("none.wav"))->empty());
}
