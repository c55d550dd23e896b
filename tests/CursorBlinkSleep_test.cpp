// The text cursor of a focused field stops blinking while the page is hidden,
// and blinks again at its rate when it shows.
#include "platform/CursorBlinkSleep.h"
#include "platform/PageVisibility.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QStyleHints>
#include <gtest/gtest.h>

namespace {

// Counts the paints of a widget.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Runs the event loop for the given time, or until done says so; whether it did.
template <typename Done>
bool runUntil(Done done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// Paints over the given time, the events of that time processed.
int paintsDuring(PaintCounter& counter, int ms)
{
    const int before = counter.paints;
    runUntil([] { return false; }, ms);
    return counter.paints - before;
}

}  // namespace

TEST(CursorBlinkSleep, AHiddenPageStopsTheCursorsBlinkingAndAShownOneBringsItBackAtItsRate)
{
    QStyleHints& hints = *QGuiApplication::styleHints();
    const int original = hints.cursorFlashTime();
    hints.setCursorFlashTime(100);  // a blink every 50 ms, to keep the test short

    platform::PageVisibility visibility;
    platform::SleepCursorBlinkWhileHidden(visibility);

    QLineEdit field;
    PaintCounter counter;
    field.installEventFilter(&counter);
    field.show();
    field.activateWindow();
    field.setFocus();
    ASSERT_TRUE(runUntil([&] { return counter.paints >= 3; }, 2000)) << "the cursor blinks while shown";

    visibility.SetHidden(true);
    EXPECT_EQ(hints.cursorFlashTime(), 0);
    paintsDuring(counter, 60);  // a blink already on its way
    EXPECT_EQ(paintsDuring(counter, 400), 0) << "no blink while hidden";

    visibility.SetHidden(false);
    EXPECT_EQ(hints.cursorFlashTime(), 100);
    const int shown = counter.paints;
    EXPECT_TRUE(runUntil([&] { return counter.paints >= shown + 3; }, 2000)) << "blinking again when shown";

    // Hidden twice in a row keeps the page's own rate, not the sleeping one.
    visibility.SetHidden(true);
    visibility.SetHidden(true);
    visibility.SetHidden(false);
    EXPECT_EQ(hints.cursorFlashTime(), 100);
    hints.setCursorFlashTime(original);
}
