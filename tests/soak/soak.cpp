// Simulated play, faster than real time: the main window on the offscreen
// platform with its three timers ticked by hand, jumps with answers given by
// typing, stepping and dragging, window resizes and limit and operation
// changes. Checks that memory, widgets and timers stay flat, that the score
// adds up and that every jump and every cloud tick ends.
//
//   plusszo_soak <simulated seconds> [seed]
#include "common/ProgramEnvironment.h"
#include "game/core/RandomRange.h"
#include "game/uPlusszo.h"
#include "platform/Application.h"
#include "tests/MainWindowTestAccess.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <cstddef>
#include <fstream>
#include <random>
#include <time.h>
#include <string>

#ifdef __SANITIZE_ADDRESS__
// The sanitizer run time's count of heap bytes in use (declared here: g++ comes
// without the sanitizer's headers).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();

// The soak runs as it is, without a test runner's environment: a small
// quarantine, and the font configuration's memory, kept for the process's life,
// not reported as a leak.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=1"; }
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\nleak:libfontconfig.so\n"; }
#endif

namespace {

// What the flatness check watches: in a sanitizer build the bytes the program
// holds on the heap (resident memory there also grows with the sanitizer's own
// shadow and free lists), otherwise the resident memory.
#ifdef __SANITIZE_ADDRESS__
constexpr const char* watchedMemory = "heap in use";
long watchedKib() { return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024); }
#else
constexpr const char* watchedMemory = "resident memory";
long residentKib();
long watchedKib() { return residentKib(); }
#endif

long residentKib()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long kib = 0;
            status >> kib;
            return kib;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

double threadCpuMs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
}

[[noreturn]] void fail(const std::string& what, long simulatedMs)
{
    std::fprintf(stderr, "FAILED at %.1f s simulated: %s\n", simulatedMs / 1000.0, what.c_str());
    std::exit(1);
}

class Player {
public:
    Player(TfrmPlusszo& window, unsigned seed) : w_(window), random_(seed) {}

    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    // The three ways of giving an answer, as the controls receive them.
    void Type(int number)
    {
        ui().edtEredm()->setFocus();
        ui().edtEredm()->selectAll();
        for (const QChar c : QString::number(number)) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_0 + (c.unicode() - '0'), Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_0 + (c.unicode() - '0'), Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(ui().edtEredm(), &press);
            QCoreApplication::sendEvent(ui().edtEredm(), &release);
        }
    }

    void Step(int steps)
    {
        for (int i = 0; i < std::abs(steps); ++i)
            ui().udEredm()->Step(steps > 0 ? 1 : -1);
        emit ui().udEredm()->MouseUp();
    }

    // The green island taken 8 px into it and moved along the scene.
    void Drag(int pixels)
    {
        TSceneView* scene = ui().pnlFo();
        const QRect island =
            scene->PartRect(w_.State().AddMode() ? TSceneView::ScenePart::pnlHely2 : TSceneView::ScenePart::pnlHely1);
        const QPointF grab = island.topLeft() + QPointF(8, 8);
        send(scene, QEvent::MouseButtonPress, grab, Qt::LeftButton);
        QPointF at = grab;
        for (int moved = 0; moved != pixels;) {
            moved += std::clamp(pixels - moved, -7, 7);
            at = grab + QPointF(moved, 0);
            send(scene, QEvent::MouseMove, at, Qt::NoButton);
        }
        send(scene, QEvent::MouseButtonRelease, at, Qt::LeftButton);
    }

private:
    MainWindowTestAccess ui() const { return MainWindowTestAccess(w_); }

    static void send(QWidget* target, QEvent::Type type, QPointF at, Qt::MouseButton button)
    {
        QMouseEvent event(type, at, target->mapToGlobal(at), button,
                          type == QEvent::MouseMove ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &event);
    }

    TfrmPlusszo& w_;
    std::mt19937 random_;
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: plusszo_soak <simulated seconds> [seed]\n");
        return 2;
    }
    const long simulatedMs = std::atol(argv[1]) * 1000L;
    const unsigned seed = argc > 2 ? static_cast<unsigned>(std::atol(argv[2])) : 1u;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir folder;
    SetProgramEnvironment((folder.path() + "/plusszo.ini").toStdString(), (folder.path() + "/").toStdString());
    long now = 0;
    platform::SetErrorPresenter([&now](const QString&, const QString& text) { fail("error box: " + text.toStdString(), now); });
    ProgramRandom().Seed(seed);

    TfrmPlusszo w;
    frmPlusszo = &w;
    w.FormCreate();
    const MainWindowTestAccess ui(w);
    w.show();
    // The soak is the clock: no timer of the window fires by itself.
    ui.tmrHullam()->stop();
    ui.tmrFelho()->stop();

    Player player(w, seed);
    const auto widgets = QApplication::allWidgets().size();
    const auto timers = w.findChildren<QTimer*>().size();
    long warmRss = 0;
    long peakRss = 0;
    long jumpElapsed = 0;
    long nextAction = 2000;
    long nextResize = 45000;
    long nextLimit = 70000;
    long nextOperation = 50000;
    long nextReset = 300000;
    long launchedAt = -1;
    long jumps = 0;
    long judged = 0;
    long longestJumpTicks = 0;
    long jumpTicks = 0;
    double slowestCloudTickMs = 0;
    const auto started = std::chrono::steady_clock::now();

    for (now = 0; now < simulatedMs; now += 10) {
        w.tmrHullamTimer();
        if (now % 100 == 0) {
            // Processor time of this thread, so that a busy machine does not
            // make a tick look slow.
            const double before = threadCpuMs();
            w.tmrFelhoTimer();
            const double ms = threadCpuMs() - before;
            slowestCloudTickMs = std::max(slowestCloudTickMs, ms);
            if (ms > 1000)
                fail("a cloud tick took " + std::to_string(ms) + " ms", now);
        }
        if (ui.tmrUgras()->isActive()) {
            jumpElapsed += 10;
            if (jumpElapsed >= ui.tmrUgras()->interval()) {
                jumpElapsed = 0;
                const int judgedBefore = w.State().TotalJumps();
                w.tmrUgrasTimer();
                ++jumpTicks;
                if (w.State().TotalJumps() != judgedBefore) {
                    ++judged;
                    longestJumpTicks = std::max(longestJumpTicks, jumpTicks);
                    launchedAt = -1;
                }
                if (launchedAt >= 0 && jumpTicks > 5000)
                    fail("a jump did not end", now);
            }
        } else {
            jumpElapsed = 0;
        }

        if (now >= nextAction) {
            nextAction = now + 1500 + player.Below(3000);
            if (ui.spbUj()->text() == QStringLiteral("Ugorj!") && ui.spbUj()->isEnabled()) {
                const int target = std::max(0, w.State().Expected() + (player.Below(3) == 0 ? player.Below(7) - 3 : 0));
                switch (player.Below(3)) {
                case 0: player.Type(target); break;
                case 1: player.Step(target - w.State().Answer()); break;
                default: player.Drag(static_cast<int>((target - w.State().Answer()) * (w.State().Line().X(8) - w.State().Line().X(7))));
                }
                ui.spbUj()->click();
                ++jumps;
                launchedAt = now;
                jumpTicks = 0;
            } else if (ui.spbUj()->isEnabled()) {
                ui.spbUj()->click();  // "Új számítás"
            }
        }
        if (now >= nextResize) {
            nextResize = now + 30000 + player.Below(60000);
            w.resize(620 + player.Below(600), 420 + player.Below(400));
        }
        if (now >= nextLimit && ui.cobMax()->isEnabled()) {
            nextLimit = now + 60000 + player.Below(60000);
            if (player.Below(4) == 0) {
                ui.cobMax()->lineEdit()->setText(QString::number(1 + player.Below(30000)));
                emit ui.cobMax()->lineEdit()->textEdited(ui.cobMax()->lineEdit()->text());
            } else {
                const int index = player.Below(ui.cobMax()->count());
                ui.cobMax()->setCurrentIndex(index);
                emit ui.cobMax()->activated(index);
            }
        }
        if (now >= nextOperation && ui.rbKivon()->isEnabled()) {
            nextOperation = now + 40000 + player.Below(60000);
            (ui.rbPlusszo()->isChecked() ? ui.rbKivon() : ui.rbPlusszo())->setChecked(true);
        }
        if (now >= nextReset) {
            nextReset = now + 300000;
            ui.spbNullaz()->click();
        }

        if (w.State().TotalJumps() != w.State().CorrectCount() + w.State().WrongCount())
            fail("the score does not add up", now);
        if (now % 10000 == 0) {
            QCoreApplication::sendPostedEvents();
            if (QApplication::allWidgets().size() != widgets)
                fail("widgets: " + std::to_string(QApplication::allWidgets().size()) + " instead of " + std::to_string(widgets), now);
            if (w.findChildren<QTimer*>().size() != timers)
                fail("timers changed", now);
        }
        if (now % 60000 == 0)
            w.grab();  // paint the whole window now and then
        if (now % 10000 == 0) {
            const long rss = watchedKib();
            peakRss = std::max(peakRss, rss);
            // Warm once the caches of the first minutes are filled.
            if (warmRss == 0 && now >= std::max(30000L, std::min(300000L, simulatedMs / 4)))
                warmRss = rss;
        }
    }
    const long endRss = watchedKib();
    const double wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("simulated %.0f s in %.1f s: %ld jumps launched, %ld judged; since the last reset %d (%d right, %d wrong);"
                " longest jump %ld ticks, slowest cloud tick %.2f ms of processor time\n",
                simulatedMs / 1000.0, wallSeconds, jumps, judged, w.State().TotalJumps(), w.State().CorrectCount(), w.State().WrongCount(),
                longestJumpTicks, slowestCloudTickMs);
    std::printf("%s: %ld KiB after warming up, %ld KiB peak, %ld KiB at the end (resident %ld KiB); %lld widgets, %lld timers\n",
                watchedMemory, warmRss, peakRss, endRss, residentKib(), static_cast<long long>(widgets),
                static_cast<long long>(timers));
    // Flat: no more than a little above what the warm program held.
    if (warmRss > 0 && endRss > warmRss + std::max(8192L, warmRss / 20))
        fail(std::string(watchedMemory) + " grew from " + std::to_string(warmRss) + " to " + std::to_string(endRss) + " KiB", now);
    if (jumps == 0 || jumps - judged > 1)
        fail("jumps launched " + std::to_string(jumps) + ", judged " + std::to_string(judged), now);
    std::printf("soak passed\n");
    return 0;
}
