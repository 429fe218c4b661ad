#pragma once

#include <string>
#include <vector>

#include "game/levels/LevelData.h"
#include "game/physics/WaypointsNavigation.h"

namespace Traffic {

struct BoardCar {
  std::string Name;
  CarLevelData Data;
  /// Where it starts. The box is smaller than the drawing: the bounds of a turning box reach into the next cells.
  PhysicsObject Body;
  WaypointsNavigation Navigation;
  std::vector<Cell> PathCells;
};

struct BoardPedestrian {
  std::string Name;
  Base::Vector3 From{0};
  Base::Vector3 To{0};
  /// Where it starts.
  PhysicsObject Body;
};

enum class TrafficLightSize { Big, Small };

struct BoardTrafficLight {
  Cell Place;
  /// 0, 90, -90 or 180 degrees: its forward direction points to the verge that it stands on.
  int Rotation = 0;
  TrafficLightSize Size = TrafficLightSize::Big;
  /// What a vehicle must not touch on red.
  Base::Bounds Box;
};

/// What stands on a level's terrain and never changes in play. An element's position in its list is its index, in the
/// game state too.
struct Board {
  /// The level has passed ValidateLevel.
  explicit Board(const LevelData& level);

  std::vector<BoardCar> Cars;
  std::vector<BoardPedestrian> Pedestrians;
  /// Without the entries that have street on all four sides.
  std::vector<BoardTrafficLight> TrafficLights;
};

}  // namespace Traffic
