// The scale at which the page shows the game, followed while the game runs.
#pragma once

namespace platform {

// From now on the program takes the scale the page gives its canvas (the
// canvas's data-scale attribute): now, and whenever the browser's window
// changes size. Called once the main window exists.
void FollowPageScale();

// The page's CSS pixels for one of the program's pixels, as now shown.
double PageScale();

}  // namespace platform
