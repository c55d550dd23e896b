// A Qt plugin that the benchmark loads into the program it measures, through
// Qt's own plugin mechanism (QT_PLUGIN_PATH and QT_QPA_GENERIC_PLUGINS), so the
// programs themselves carry no measuring code. It watches the events of the
// program's main thread and writes, into the folder BENCH_PROBE_DIR:
//
//   ticks    "<count> <ns>": how many times the main window's 10 ms timer has
//            fired, and the monotonic clock at the last one; rewritten in place
//            at every tick, so it can be read at any moment;
//   events   one line per fact, appended:
//            "button <x> <y>"  the centre of the "Ugorj!" button in the main
//                              window's coordinates, when the window is first shown;
//            "jump <launch ns> <verdict ns> <slow ticks> <fast ticks> <verdict>"
//                              a jump from the release of the mouse button on
//                              "Ugorj!" until the step of the jump timer that
//                              judges it (the button's caption is "Ugorj!" no
//                              more), with the jump timer's ticks at 100 ms and
//                              at 10 ms, and the verdict as the window tells a
//                              screen reader (its alert).
//
// A timer that follows the clock (the game's) runs several steps in one
// wake-up when the wake-up comes late: its steps, not its wake-ups, are
// counted, each at the interval it ran at (the interval at the wake-up for
// the first step, then the one each step's handler left for the next).
//
// With BENCH_PROBE_QUIT=first-paint the probe ends the program as soon as the
// first window has been painted once: a run under a profiler then covers the
// start-up and the first frame, and nothing after them.
#include <QAbstractButton>
#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QGenericPlugin>
#include <QHash>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <QWidget>

#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>

namespace {

const QString JumpCaption = QStringLiteral("Ugorj!");
constexpr int FastInterval = 10;   // ms: the wave timer, and the jump timer in flight
constexpr int SlowInterval = 100;  // ms: the jump timer while crouching

long long monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

class Probe : public QObject {
    Q_OBJECT
public:
    explicit Probe(const QString& folder)
        : quitAtFirstPaint_(qEnvironmentVariable("BENCH_PROBE_QUIT") == QLatin1String("first-paint"))
    {
        const QByteArray base = folder.toLocal8Bit();
        ticksFile_ = ::open((base + "/ticks").constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        eventsFile_ = std::fopen((base + "/events").constData(), "ae");
        QCoreApplication::instance()->installEventFilter(this);
    }

    ~Probe() override
    {
        if (ticksFile_ >= 0)
            ::close(ticksFile_);
        if (eventsFile_ != nullptr)
            std::fclose(eventsFile_);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Timer:
            if (auto* timer = qobject_cast<QTimer*>(watched)) {
                if (QObject* clock = clockTimerOf(timer))
                    stepInterval_[clock] = clock->property("interval").toInt();
                else
                    timerFired(timer);
            }
            break;
        case QEvent::Show:
            if (auto* widget = qobject_cast<QWidget*>(watched))
                shown(widget);
            break;
        case QEvent::Paint:
            if (quitAtFirstPaint_) {
                // Queued, so the rest of this frame is painted and flushed first.
                quitAtFirstPaint_ = false;
                QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
            }
            break;
        case QEvent::MouseButtonRelease:
            if (auto* button = qobject_cast<QAbstractButton*>(watched); button != nullptr && button->text() == JumpCaption)
                launched();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void shown(QWidget* widget)
    {
        if (window_ == nullptr && widget->isWindow()) {
            // The first window shown is the main window: its running 10 ms timer
            // is the wave timer, and a timer that starts later is the jump timer.
            window_ = widget;
            for (QTimer* timer : window_->findChildren<QTimer*>()) {
                if (!timer->isActive())
                    continue;
                if (QObject* clock = clockTimerOf(timer)) {
                    runningClocks_.insert(clock);
                    if (waveClock_ == nullptr && clock->property("interval").toInt() == FastInterval)
                        waveClock_ = clock;
                    continue;
                }
                running_.insert(timer);
                if (wave_ == nullptr && timer->interval() == FastInterval)
                    wave_ = timer;
            }
            watchClockTimers();
            for (QPushButton* button : window_->findChildren<QPushButton*>())
                if (button->text() == JumpCaption) {
                    jumpButton_ = button;
                    const QPoint centre = button->mapTo(window_, button->rect().center());
                    write("button %d %d\n", centre.x(), centre.y());
                }
        }
    }

    // After a step of the jump timer: the step that judged the jump names
    // the next exercise on the button, and shows the verdict.
    void jumpStepped()
    {
        if (!jumping_ || jumpButton_.isNull() || jumpButton_->text() == JumpCaption)
            return;
        jumping_ = false;
        const long long judgedNs = monotonicNs();
        const QByteArray verdict = alertText(QAccessible::queryAccessibleInterface(window_)).toUtf8();
        write("jump %lld %lld %d %d %s\n", launchNs_, judgedNs, slowTicks_, fastTicks_, verdict.constData());
    }

    // The text of the alert a screen reader would find shown below this node.
    static QString alertText(QAccessibleInterface* node)
    {
        if (node == nullptr)
            return {};
        if (node->role() == QAccessible::AlertMessage && !node->state().invisible)
            return node->text(QAccessible::Name);
        for (int i = 0; i < node->childCount(); ++i)
            if (const QString text = alertText(node->child(i)); !text.isEmpty())
                return text;
        return {};
    }

    // The clock timer whose wake-ups this timer gives, or none.
    static QObject* clockTimerOf(const QTimer* timer)
    {
        QObject* owner = timer->parent();
        return owner != nullptr && !owner->isWidgetType() &&
                       owner->metaObject()->indexOfProperty("interval") >= 0 &&
                       owner->metaObject()->indexOfSignal("timeout()") >= 0
                   ? owner
                   : nullptr;
    }

    // Every clock timer of the main window reports its steps.
    void watchClockTimers()
    {
        for (QObject* child : window_->children())
            if (child->metaObject()->indexOfProperty("interval") >= 0 && !child->inherits("QTimer") &&
                child->metaObject()->indexOfSignal("timeout()") >= 0)
                connect(child, SIGNAL(timeout()), this, SLOT(clockStepped()));
    }

private slots:
    // After a clock timer's step has been handled.
    void clockStepped()
    {
        QObject* clock = sender();
        const int ranAt = stepInterval_.value(clock);
        stepInterval_[clock] = clock->property("interval").toInt();  // the next owed step's
        if (clock == waveClock_)
            countWaveTick();
        else if (jumping_ && !runningClocks_.contains(clock)) {
            countJumpTick(ranAt);
            jumpStepped();
        }
    }

private:
    void launched()
    {
        jumping_ = true;
        launchNs_ = monotonicNs();
        slowTicks_ = fastTicks_ = 0;
    }

    void timerFired(QTimer* timer)
    {
        if (timer == wave_)
            countWaveTick();
        else if (jumping_ && !running_.contains(timer) && ownedByWindow(timer))
            // Counted before the tick is handled: the interval is the one it fired at.
            countJumpTick(timer->interval());
    }

    void countWaveTick()
    {
        char line[64];
        const int length = std::snprintf(line, sizeof line, "%20lld %20lld\n", ++ticks_, monotonicNs());
        if (ticksFile_ >= 0 && ::pwrite(ticksFile_, line, static_cast<size_t>(length), 0) < 0)
            ticksFile_ = -1;
    }

    void countJumpTick(int interval)
    {
        if (interval == SlowInterval)
            ++slowTicks_;
        else if (interval == FastInterval)
            ++fastTicks_;
    }

    // A timer of the main window: its own child, or the wake-ups of one of its
    // timers that are objects of their own (the game's clock timers; the
    // floor's timers are plain).
    bool ownedByWindow(const QTimer* timer) const
    {
        const QObject* owner = timer->parent();
        return owner == window_ || (owner != nullptr && !owner->isWidgetType() && owner->parent() == window_);
    }

    template <class... Values>
    void write(const char* format, Values... values)
    {
        if (eventsFile_ == nullptr)
            return;
        std::fprintf(eventsFile_, format, values...);
        std::fflush(eventsFile_);
    }

    bool quitAtFirstPaint_ = false;
    int ticksFile_ = -1;
    std::FILE* eventsFile_ = nullptr;
    QWidget* window_ = nullptr;
    QPointer<QAbstractButton> jumpButton_;  // "Ugorj!" of the main window
    QTimer* wave_ = nullptr;
    QSet<QTimer*> running_;
    QObject* waveClock_ = nullptr;          // the game's wave timer, when it follows the clock
    QSet<QObject*> runningClocks_;          // clock timers already running when the window showed
    QHash<QObject*, int> stepInterval_;     // per clock timer: the interval its next step runs at
    long long ticks_ = 0;
    bool jumping_ = false;
    long long launchNs_ = 0;
    int slowTicks_ = 0;
    int fastTicks_ = 0;
};

}  // namespace

class BenchProbePlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "benchprobe.json")
public:
    QObject* create(const QString&, const QString&) override
    {
        const QString folder = qEnvironmentVariable("BENCH_PROBE_DIR");
        return folder.isEmpty() ? nullptr : new Probe(folder);
    }
};

#include "BenchProbe.moc"
