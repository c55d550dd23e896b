// A timer whose steps follow the clock. It is used as a QTimer is (start,
// stop, setInterval, interval, isActive, one timeout signal per step), but
// when a wake-up comes late (a slow device, a busy frame) it runs as many steps
// as the time that passed calls for: a 10 ms step per 10 ms. So the jump takes
// its real time and the waves and clouds keep their speed however slow the
// frames are. A handler called once is still one step.
//
// Two limits keep it from running ahead:
//  - after a long stall only the last MaxCatchUpMs are made up, so the game
//    goes on from where it stood rather than racing through the missed time;
//  - while the program's page is hidden it runs no steps at all, and when the
//    page shows again its clock starts afresh (the hidden time is not made up).
//
// A handler may change the interval: the steps still owed then come at the new
// interval, counted from the step that changed it. A handler that stops the
// timer, or starts it again, ends the catching up.
#pragma once

#include "platform/PageVisibility.h"

#include <QObject>
#include <QTimer>

#include <cstdint>
#include <functional>

namespace platform {

class ClockTimer : public QObject {
    Q_OBJECT
    // Readable by name, for tools that watch a running program's steps.
    Q_PROPERTY(int interval READ interval)
public:
    // A monotonic clock in milliseconds.
    using Clock = std::function<std::int64_t()>;

    static constexpr int MaxCatchUpMs = 250;  // ms of lateness made up at most, after a stall
    static constexpr int EarlyMs = 1;         // ms a wake-up may come early and still run its step

    // On the program's clock, asleep while the program's page is hidden.
    explicit ClockTimer(QObject* parent = nullptr);
    // Tests give their own clock and visibility.
    ClockTimer(Clock clock, PageVisibility& visibility, QObject* parent = nullptr);

    void start(int ms);
    void start();
    void stop();
    void setInterval(int ms);
    int interval() const { return interval_; }
    // Running as far as the game is concerned: also while asleep on a hidden page.
    bool isActive() const { return active_; }

    // Runs the steps the clock calls for now. The timer's own wake-ups call
    // this; a test with its own clock calls it after moving the clock.
    void Wake();

    // Steps run by every clock timer of the program since it started: the
    // browser's page reads it to see that a hidden game sleeps.
    static std::uint64_t StepsRun() { return stepsRun_; }

signals:
    void timeout();

private:
    void restart();
    void sleep(bool hidden);

    Clock clock_;
    PageVisibility& visibility_;
    QTimer wakeUp_;             // the wake-ups, at the interval
    int interval_ = 0;          // ms per step
    bool active_ = false;
    std::int64_t due_ = 0;      // when the next step is due, on clock_
    bool stepping_ = false;     // inside a step's timeout handlers
    bool waking_ = false;       // inside Wake
    unsigned starts_ = 0;       // counts start and restart, to see one from a handler
    static inline std::uint64_t stepsRun_ = 0;
};

}  // namespace platform
