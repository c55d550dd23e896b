// The cost of the main window's timer ticks, as a repeatable figure: the window
// is created headless as at start-up (fixed random seed, settings in a
// temporary folder), a jump is started, and each of the three timer handlers is
// called 1,000 times in a loop of its own, with the repaint it causes done after
// every call. Count the instructions with callgrind, collecting only the loops:
//
//   valgrind --tool=callgrind --toggle-collect='run*Ticks*' build/bench/plusszo_tick_cost
//
// Run on its own it prints the wall time of each loop.
#include "common/ProgramEnvironment.h"
#include "game/core/RandomRange.h"
#include "game/uPlusszo.h"

#include <QApplication>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <memory>

namespace {

constexpr int Ticks = 1000;

// The handler's work and the repaint it asks for, as the event loop would do it.
void tickAndPaint(TfrmPlusszo& window, void (TfrmPlusszo::*handler)())
{
    (window.*handler)();
    QCoreApplication::sendPostedEvents();
}

[[gnu::noinline]] void runWaveTicks(TfrmPlusszo& window)
{
    for (int i = 0; i < Ticks; ++i)
        tickAndPaint(window, &TfrmPlusszo::tmrHullamTimer);
}

[[gnu::noinline]] void runCloudTicks(TfrmPlusszo& window)
{
    for (int i = 0; i < Ticks; ++i)
        tickAndPaint(window, &TfrmPlusszo::tmrFelhoTimer);
}

[[gnu::noinline]] void runJumpTicks(TfrmPlusszo& window)
{
    for (int i = 0; i < Ticks; ++i)
        tickAndPaint(window, &TfrmPlusszo::tmrUgrasTimer);
}

void timed(const char* name, void (*loop)(TfrmPlusszo&), TfrmPlusszo& window)
{
    const auto start = std::chrono::steady_clock::now();
    loop(window);
    const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
    std::printf("%-6s %d ticks  %8.0f us  %6.1f us per tick\n", name, Ticks, spent.count(), spent.count() / Ticks);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    QTemporaryDir folder;
    if (!folder.isValid())
        return 1;
    SetProgramEnvironment((folder.path() + "/plusszo.ini").toStdString(), (folder.path() + "/").toStdString());
    ProgramRandom().Seed(42);

    auto window = std::make_unique<TfrmPlusszo>();
    frmPlusszo = window.get();
    window->FormCreate();
    // The loops below are the only clock: no timer may fire on its own.
    const auto stopTimers = [&window] {
        for (platform::ClockTimer* timer : window->findChildren<platform::ClockTimer*>())
            timer->stop();
    };
    stopTimers();
    window->show();
    QCoreApplication::processEvents();

    window->spbUjClick();  // the caption reads "Ugorj!": this launches a jump
    stopTimers();

    timed("waves", runWaveTicks, *window);
    timed("clouds", runCloudTicks, *window);
    timed("jump", runJumpTicks, *window);

    frmPlusszo = nullptr;
    return 0;
}
