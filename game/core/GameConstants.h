// Named constants of the game, each with its unit and purpose.
#pragma once

namespace game {
}  // namespace game
