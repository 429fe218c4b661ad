#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "game/rules/LevelObserver.h"

// Small levels for the puzzle's tests. Nothing here needs GoogleTest.
namespace Testing {

/// The rows run from the far edge to the near one, as on the screen: '#' is street, '=' crosswalk and '.' grass. The
/// vehicles are numbered in their order.
inline Traffic::LevelData LevelOf(std::initializer_list<std::string_view> rows,
                                  std::vector<Traffic::CarLevelData> cars = {}) {
  using enum Traffic::TerrainType;
  Traffic::LevelData level{
      .Depth = static_cast<int>(rows.size()), .Width = static_cast<int>(rows.begin()->size()), .Cars = std::move(cars)};
  for (auto row = std::rbegin(rows); row != std::rend(rows); ++row) {
    for (const char cell : *row) level.Terrain.push_back(cell == '#' ? Street : cell == '=' ? Crosswalk : Grass);
  }
  for (int index = 0; Traffic::CarLevelData & car : level.Cars) car.Index = index++;
  return level;
}

inline Traffic::CarLevelData CarAt(int x, int z, int rotation,
                                   Traffic::MovementType movement = Traffic::MovementType::Forward) {
  return {.MovementType = movement, .X = x, .Z = z, .Rotation = rotation};
}

/// 9 x 12, with streets in column 4 and in rows 3 and 9.
inline Traffic::LevelData TwoJunctions(std::vector<Traffic::CarLevelData> cars) {
  constexpr std::string_view Along = "....#....";
  constexpr std::string_view Across = "#########";
  return LevelOf({Along, Along, Across, Along, Along, Along, Along, Along, Across, Along, Along, Along},
                 std::move(cars));
}

/// A world without physics or chance.
struct StillHost : Traffic::ILevelHost {
  std::optional<Traffic::Pose> Thrown;
  Base::Vector2 RandomPoint{-0.3f, 0.4f};

  std::optional<Traffic::Pose> ThrownPose(int) override { return Thrown; }
  Base::Vector2 RandomPointInUnitCircle() override { return RandomPoint; }
};

}  // namespace Testing
