// The clock timer: as many steps as the time that passed calls for, a bounded
// catch-up after a stall, none while the page is hidden, and a handler's new
// interval or stop taking effect within one catch-up.
#include "platform/ClockTimer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace {

// A timer on a clock the test moves by hand; its own wake-ups are ignored
// (Wake is called by the test after moving the clock).
struct FakeClockTimer {
    std::int64_t now = 1000;
    platform::PageVisibility visibility;
    platform::ClockTimer timer{[this] { return now; }, visibility};
    int steps = 0;
    std::function<void()> onStep;

    FakeClockTimer()
    {
        QObject::connect(&timer, &platform::ClockTimer::timeout, [this] {
            ++steps;
            if (onStep)
                onStep();
        });
    }

    // Moves the clock by ms and wakes the timer; the steps that wake-up ran.
    int advance(std::int64_t ms)
    {
        now += ms;
        const int before = steps;
        timer.Wake();
        return steps - before;
    }
};

// Runs the event loop until the condition holds or the time is up.
bool waitFor(const std::function<bool()>& condition, int ms)
{
    const QDeadlineTimer deadline(ms);
    while (!condition() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return condition();
}

}  // namespace

TEST(ClockTimer, AWakeUpRunsTheStepsTheTimeThatPassedCallsFor)
{
    struct Case {
        std::int64_t late;  // ms since start at the wake-up
        int steps;
    };
    // 9 ms counts as the first step's 10 (a wake-up may come a little early);
    // a wake-up 35 ms on runs the three steps due by then.
    for (const Case& c : {Case{8, 0}, Case{9, 1}, Case{10, 1}, Case{35, 3}, Case{100, 10}}) {
        FakeClockTimer t;
        t.timer.start(10);
        EXPECT_EQ(t.advance(c.late), c.steps) << c.late << " ms";
    }

    FakeClockTimer t;
    t.timer.start(10);
    // Late and early wake-ups even out: 100 ms give 10 steps however they come.
    int total = 0;
    for (int ms : {14, 3, 25, 8, 30, 20})
        total += t.advance(ms);
    EXPECT_EQ(total, 10);
}

TEST(ClockTimer, AfterALongStallOnlyABoundedStretchIsMadeUp)
{
    FakeClockTimer t;
    t.timer.start(10);
    const int steps = t.advance(5000);
    EXPECT_EQ(steps, platform::ClockTimer::MaxCatchUpMs / 10 + 1);
    // And from then on one step per interval again, not the rest of the stall.
    EXPECT_EQ(t.advance(10), 1);
}

TEST(ClockTimer, AStepsNewIntervalCountsFromThatStepAndAStopEndsTheCatchUp)
{
    // As the jump does: a slow step that switches to fast steps.
    FakeClockTimer t;
    t.timer.start(100);
    t.onStep = [&] {
        if (t.steps == 1)
            t.timer.setInterval(10);
    };
    // The 100 ms step, then the fast ones due at 110 .. 150 in the same wake-up.
    EXPECT_EQ(t.advance(150), 6);
    EXPECT_EQ(t.timer.interval(), 10);

    // A step that ends the run stops the steps still owed.
    t.onStep = [&] {
        if (t.steps == 8)
            t.timer.stop();
    };
    EXPECT_EQ(t.advance(100), 2);
    EXPECT_FALSE(t.timer.isActive());
    EXPECT_EQ(t.advance(100), 0);

    // A step that starts the timer again begins a fresh clock: nothing owed.
    FakeClockTimer r;
    r.timer.start(10);
    r.onStep = [&] { r.timer.start(); };
    EXPECT_EQ(r.advance(100), 1);
    EXPECT_EQ(r.advance(10), 1);
}

TEST(ClockTimer, SetIntervalOutsideAStepStartsTheIntervalAgainFromNow)
{
    FakeClockTimer t;
    t.timer.start(10);
    t.now += 8;
    t.timer.setInterval(100);  // as spbUjClick does before a jump
    EXPECT_EQ(t.advance(92), 0);
    EXPECT_EQ(t.advance(8), 1);
}

TEST(ClockTimer, AHiddenPageRunsNoStepsAndDoesNotMakeThemUpWhenShown)
{
    FakeClockTimer t;
    t.timer.start(10);
    EXPECT_EQ(t.advance(30), 3);
    t.visibility.SetHidden(true);
    EXPECT_TRUE(t.timer.isActive()) << "asleep, not stopped: the game still counts it as running";
    EXPECT_EQ(t.advance(5000), 0);
    t.visibility.SetHidden(false);
    // Shown again: the next step a full interval later, none of the hidden time.
    EXPECT_EQ(t.advance(9), 1);
    EXPECT_EQ(t.advance(10), 1);

    // Started while hidden, it waits for the page too.
    t.timer.stop();
    t.visibility.SetHidden(true);
    t.timer.start(10);
    EXPECT_EQ(t.advance(100), 0);
    t.visibility.SetHidden(false);
    EXPECT_EQ(t.advance(10), 1);
}

TEST(ClockTimer, OnTheRealClockItWakesByItselfAndSleepsWhileHidden)
{
    QElapsedTimer clock;
    clock.start();
    platform::PageVisibility visibility;
    platform::ClockTimer timer([&] { return clock.elapsed(); }, visibility);
    int steps = 0;
    QObject::connect(&timer, &platform::ClockTimer::timeout, [&] { ++steps; });
    timer.start(10);
    EXPECT_TRUE(waitFor([&] { return steps >= 3; }, 5000));

    // Asleep, the timer has no wake-ups of its own: a hidden page costs nothing.
    auto* wakeUps = timer.findChild<QTimer*>();
    ASSERT_NE(wakeUps, nullptr);
    visibility.SetHidden(true);
    EXPECT_FALSE(wakeUps->isActive());
    const int before = steps;
    EXPECT_FALSE(waitFor([&] { return steps > before; }, 50));
    visibility.SetHidden(false);
    EXPECT_TRUE(wakeUps->isActive());
    EXPECT_TRUE(waitFor([&] { return steps > before; }, 5000));
}
