#include "platform/CursorBlinkSleep.h"

#include "platform/PageVisibility.h"

#include <QGuiApplication>
#include <QStyleHints>

namespace platform {

void SleepCursorBlinkWhileHidden(PageVisibility& visibility)
{
    // A flash time of 0 makes Qt's text fields stop their blink timers and
    // show the cursor steadily; the rate the page had is put back on showing.
    QObject::connect(&visibility, &PageVisibility::HiddenChanged, qGuiApp, [rate = -1](bool hidden) mutable {
        QStyleHints& hints = *QGuiApplication::styleHints();
        if (hidden) {
            if (rate < 0)
                rate = hints.cursorFlashTime();
            hints.setCursorFlashTime(0);
        } else if (rate >= 0) {
            hints.setCursorFlashTime(rate);
            rate = -1;
        }
    });
}

}  // namespace platform
