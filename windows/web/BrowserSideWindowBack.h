// A side window on the page and the browser's Back: while the window is open
// over the game, the page holds a history entry of its own (BackKey.js), so
// that Back (a phone's back gesture) closes the window as its close key does
// and the game goes on; closed any other way, the window gives the entry back.
#pragma once

class QDialog;

namespace platform {

// The window has just opened modal over the game.
void FollowBackWhileOpen(QDialog& window);

}  // namespace platform
