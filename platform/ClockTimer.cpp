#include "platform/ClockTimer.h"

#include <QElapsedTimer>

#include <algorithm>

namespace platform {

namespace {

std::int64_t programClockMs()
{
    static const QElapsedTimer started = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return started.elapsed();
}

}  // namespace

ClockTimer::ClockTimer(QObject* parent) : ClockTimer(&programClockMs, ProgramPageVisibility(), parent) {}

ClockTimer::ClockTimer(Clock clock, PageVisibility& visibility, QObject* parent)
    : QObject(parent), clock_(std::move(clock)), visibility_(visibility), wakeUp_(this)
{
    wakeUp_.setTimerType(Qt::PreciseTimer);
    connect(&wakeUp_, &QTimer::timeout, this, &ClockTimer::Wake);
    connect(&visibility_, &PageVisibility::HiddenChanged, this, &ClockTimer::sleep);
}

void ClockTimer::start(int ms)
{
    interval_ = ms;
    start();
}

void ClockTimer::start()
{
    active_ = true;
    restart();
}

void ClockTimer::stop()
{
    active_ = false;
    wakeUp_.stop();
}

void ClockTimer::setInterval(int ms)
{
    interval_ = ms;
    if (!active_)
        return;
    if (stepping_) {
        // The step that changed it stands; the next comes one new interval
        // after it (Wake counts from there) and the wake-ups follow.
        if (!visibility_.Hidden())
            wakeUp_.start(std::max(interval_, 0));
        return;
    }
    // As a QTimer does: a running timer starts its interval again from now.
    restart();
}

void ClockTimer::restart()
{
    ++starts_;
    // The clock is read before the wake-ups start, so they never come before
    // the step they are for.
    due_ = clock_() + interval_;
    if (visibility_.Hidden())
        wakeUp_.stop();
    else
        wakeUp_.start(std::max(interval_, 0));
}

void ClockTimer::sleep(bool hidden)
{
    if (!active_)
        return;
    if (hidden)
        wakeUp_.stop();
    else
        restart();  // the steps go on from where they stood, a full interval on
}

void ClockTimer::Wake()
{
    if (!active_ || waking_ || visibility_.Hidden())
        return;
    const std::int64_t now = clock_();
    due_ = std::max(due_, now - MaxCatchUpMs);
    const unsigned starts = starts_;
    waking_ = true;
    while (active_ && starts_ == starts && due_ <= now + EarlyMs) {
        const std::int64_t stepDue = due_;
        ++stepsRun_;
        stepping_ = true;
        emit timeout();
        stepping_ = false;
        if (interval_ <= 0) {
            // No interval: one step per wake-up, as often as the wake-ups come.
            due_ = now + 1;
            break;
        }
        due_ = stepDue + interval_;
    }
    waking_ = false;
}

}  // namespace platform
