// The page's visibility in the browser: hidden while another tab is in front,
// the browser's window is minimised or the device is locked (the document's
// visibilitychange). The game's clock timers and the text cursor's blinking
// sleep meanwhile, so a hidden game runs no steps and asks for no frames.
#include "platform/ClockTimer.h"
#include "platform/CursorBlinkSleep.h"
#include "platform/PageVisibility.h"

#include <emscripten/bind.h>
#include <emscripten/html5.h>

namespace {

EM_BOOL visibilityChanged(int /*eventType*/, const EmscriptenVisibilityChangeEvent* event, void* visibility)
{
    static_cast<platform::PageVisibility*>(visibility)->SetHidden(event->hidden != 0);
    return EM_FALSE;
}

// How many steps the game's timers have run: the page's own check that a
// hidden game sleeps.
double timerSteps() { return static_cast<double>(platform::ClockTimer::StepsRun()); }

}  // namespace

EMSCRIPTEN_BINDINGS(plusszo_page_visibility)
{
    emscripten::function("plusszoTimerSteps", &timerSteps);
}

namespace platform {

PageVisibility& ProgramPageVisibility()
{
    // Lives as long as the page: the browser's listener holds it.
    static PageVisibility* const visibility = [] {
        auto* followed = new PageVisibility;
        SleepCursorBlinkWhileHidden(*followed);
        EmscriptenVisibilityChangeEvent now{};
        if (emscripten_get_visibility_status(&now) == EMSCRIPTEN_RESULT_SUCCESS)
            followed->SetHidden(now.hidden != 0);
        emscripten_set_visibilitychange_callback(followed, EM_FALSE, &visibilityChanged);
        return followed;
    }();
    return *visibility;
}

}  // namespace platform
