#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "game/levels/LevelData.h"
#include "game/physics/WaypointsNavigation.h"

// A vehicle's way off the board. The body gives its front cell and which of the four directions it faces; the name and
// the coordinates serve only the messages.
namespace Traffic::CarPathFinder {

/// Ends on the first point off the board; empty when the manoeuvre is impossible. Throws std::length_error for a path
/// of more than 100 points.
[[nodiscard]] std::vector<CarWaypoint> GetPath(std::string_view name, int x, int z, MovementType movementType,
                                               const Pose& body, const LevelData& levelData, bool logErrors);

/// The cells that the same path passes, under the same rules.
[[nodiscard]] std::vector<Cell> GetCells(std::string_view name, int x, int z, MovementType movementType,
                                         const Pose& body, const LevelData& levelData, bool logErrors);

[[nodiscard]] std::span<const MovementType> GetActionsFromMovementType(MovementType movementType);

/// Whether a side street opens just ahead, on that side.
[[nodiscard]] bool IsConversion(const LevelData& levelData, Cell position, Cell forward, Cell leftOrRight);

}  // namespace Traffic::CarPathFinder
