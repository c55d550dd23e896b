// The wave strip: copies of one wavelength side by side, scrolling right.
#pragma once

#include "game/core/GameConstants.h"

namespace game {

// The strip's next Left: one pixel right, back by a whole tile after 60.
inline int NextWaveLeft(int left) { return (left + 1) % WaveTileWidth; }

// How many tile copies a strip of the given width holds, the last one cut.
inline int WaveTileCopies(int stripWidth) { return stripWidth / WaveTileWidth + 1; }

}  // namespace game
