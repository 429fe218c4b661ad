#pragma once

#include "game/levels/LevelData.h"

// Level data come from outside. Both checks throw LevelError under the number given, since a hand-made level need not
// carry its own.
namespace Traffic {

/// What even a template needs: a sound size and terrain, and everything on the board.
void ValidateLayout(const LevelData& level, int number);

/// A level that passes can be built and played.
void ValidateLevel(const LevelData& level, int number);

}  // namespace Traffic
