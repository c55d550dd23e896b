// Named constants of the game, each with its unit and purpose.
#pragma once

#include <cmath>
#include <cstdint>

namespace game {

constexpr std::int32_t MaxAnswer = 30000;        // largest answer the up-down holds
constexpr std::int32_t MaxLimit = 30000;         // largest limit of the number line
constexpr int AdditionSpriteOffset = 15;         // px from the figure's left to its island's centre
constexpr int SubtractionSpriteOffset = 19;      // the same with the frames mirrored
constexpr int ZeroOffsetFromShore = 7;           // px from the shore's right edge to the number 0
constexpr int NumberLineRightMargin = 30;        // px of the water strip not used by the line
constexpr int EndLabelRightMargin = 23;          // px from the scene's right edge to the number Limit
constexpr int FlightRightMargin = 25;            // px: the figure's Left stops at scene width minus this
constexpr int SceneWidthPerSpeedStep = 300;      // px of scene width per px/tick of sideways speed
constexpr double JumpGravity = 0.08;             // px per tick per tick
constexpr int CrouchInterval = 100;              // ms per crouch frame
constexpr int FlightInterval = 10;               // ms per flight step
constexpr int LandingPause = 400;                // ms on the island after a landing
constexpr int IdleInterval = 300;                // ms between idle gestures
constexpr int WaveTileWidth = 61;                // px, one wavelength of the wave strip
constexpr int VerdictAboveIslands = 150;         // px from the verdict's top to the islands' top

// Nearest integer, an exact half to the even neighbour (2.5 gives 2, 3.5 gives 4).
inline int Round(double value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace game
