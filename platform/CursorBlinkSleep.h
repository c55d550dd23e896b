// A hidden page shows no blinking text cursor. Where the answer box has the
// keyboard, its cursor would otherwise be redrawn twice a second (and with it
// the whole game's picture in the browser) for nobody to see.
#pragma once

namespace platform {

class PageVisibility;

// From now on, while the page is hidden the text cursor stays as it is; when
// the page shows again it blinks at the rate it had. Needs the application.
void SleepCursorBlinkWhileHidden(PageVisibility& visibility);

}  // namespace platform
