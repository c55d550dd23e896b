#include "platform/desktop/SoundChannelPlayer.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <algorithm>
#include <future>
#include <mutex>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
constexpr auto kPatience = 10s;  // the longest a test waits for the channel's thread

// An output that tells what it was asked, and that the test can hold: while
// held, every call waits (as on a server that stopped answering).
class FakeOutput final : public platform::SoundOutput {
public:
    struct Log {
        std::mutex mutex;
        std::condition_variable changed;
        bool held = false;
        bool opens = true;
        int opened = 0;
        int closed = 0;
        std::vector<std::int16_t> samples;  // written, a discard marked by a -1
    };

    explicit FakeOutput(Log& log) : log_(log) {}
    bool Open() override { return call([&] { ++log_.opened; return log_.opens; }); }
    bool Write(const std::int16_t* samples, std::size_t count) override
    {
        return call([&] { log_.samples.insert(log_.samples.end(), samples, samples + count); return true; });
    }
    void Discard() override { call([&] { log_.samples.push_back(-1); return true; }); }
    int QueuedMs() override
    {
        call([] { return true; });
        return 0;
    }
    void Close() override { call([&] { ++log_.closed; return true; }); }

private:
    template <typename Action>
    bool call(Action action)
    {
        std::unique_lock lock(log_.mutex);
        log_.changed.wait(lock, [&] { return !log_.held; });
        const bool result = action();
        log_.changed.notify_all();
        return result;
    }

    Log& log_;
};

template <typename Condition>
bool waitFor(FakeOutput::Log& log, Condition condition)
{
    std::unique_lock lock(log.mutex);
    return log.changed.wait_for(lock, kPatience, condition);
}

// Clips of the program's format whose every sample is one number.
class Clips {
public:
    QString Make(std::int16_t value, int count)
    {
        const QString path = folder_.filePath(QString::number(value) + QStringLiteral(".wav"));
        QByteArray data;
        const auto put = [&data](std::uint32_t v, int bytes) {
            for (int i = 0; i < bytes; ++i)
                data.append(char(v >> (8 * i) & 0xFF));
        };
        data.append("RIFF");
        put(36 + 2 * count, 4);
        data.append("WAVEfmt ");
        put(16, 4), put(1, 2), put(1, 2), put(22050, 4), put(44100, 4), put(2, 2), put(16, 2);
        data.append("data");
        put(2 * count, 4);
        for (int i = 0; i < count; ++i)
            put(std::uint16_t(value), 2);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
        return path;
    }

private:
    QTemporaryDir folder_;
};

std::vector<std::int16_t> repeated(std::int16_t value, int count) { return std::vector<std::int16_t>(count, value); }

}  // namespace

// The game's thread never waits for the channel's: a request comes back at
// once while the output does not answer at all.
TEST(SoundChannelPlayer, aRequestNeverWaitsForTheOutput)
{
    Clips clips;
    const QString clip = clips.Make(1, 2000);
    FakeOutput::Log log;
    platform::SoundChannelPlayer player(std::make_unique<FakeOutput>(log), std::make_shared<platform::SoundClipCache>());
    player.Play({clip});
    ASSERT_TRUE(waitFor(log, [&] { return !log.samples.empty(); }));
    {
        std::lock_guard lock(log.mutex);
        log.held = true;
    }
    auto requests = std::async(std::launch::async, [&] {
        for (int i = 0; i < 20; ++i)
            player.Play({clip});
    });
    EXPECT_EQ(requests.wait_for(kPatience), std::future_status::ready);
    {
        std::lock_guard lock(log.mutex);
        log.held = false;
    }
    log.changed.notify_all();
}

// A channel plays its clips one after another; a new request drops what is
// queued and plays in place of the rest; silent for a while, the output is
// closed.
TEST(SoundChannelPlayer, clipsPlayInTurnAndARequestReplacesWhatPlays)
{
    Clips clips;
    const QString one = clips.Make(1, 300), two = clips.Make(2, 300), three = clips.Make(3, 300);
    FakeOutput::Log log;
    platform::SoundChannelPlayer player(std::make_unique<FakeOutput>(log), std::make_shared<platform::SoundClipCache>());
    player.Play({one, two});
    ASSERT_TRUE(waitFor(log, [&] { return log.samples.size() == 600; }));
    {
        std::lock_guard lock(log.mutex);
        auto expected = repeated(1, 300);
        const auto second = repeated(2, 300);
        expected.insert(expected.end(), second.begin(), second.end());
        EXPECT_EQ(log.samples, expected);
        log.samples.clear();
        log.held = true;  // the next clip is caught at its first block
    }
    player.Play({two});
    player.Play({three});
    {
        std::lock_guard lock(log.mutex);
        log.held = false;
    }
    log.changed.notify_all();
    ASSERT_TRUE(waitFor(log, [&] { return std::count(log.samples.begin(), log.samples.end(), 3) == 300; }));
    {
        std::lock_guard lock(log.mutex);
        // What was asked in between may have begun; once discarded, only the last clip follows.
        const auto discard = std::find(log.samples.rbegin(), log.samples.rend(), -1);
        ASSERT_NE(discard, log.samples.rend());
        EXPECT_EQ(std::vector<std::int16_t>(discard.base(), log.samples.end()), repeated(3, 300));
        EXPECT_EQ(log.opened, 1);
    }
    EXPECT_TRUE(waitFor(log, [&] { return log.closed == 1; }));
}
