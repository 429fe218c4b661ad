#pragma once

#include "game/board/GenericGrid.h"
#include "game/levels/LevelData.h"

namespace Traffic {

/// One cell of the ground. Its object also has a collider, and a TerrainRenderer that is blank at first.
class Terrain : public GridElement {
 public:
  explicit Terrain(Traffic::TerrainType type) : TerrainType(type) {}

  /// Throws std::out_of_range for an unknown type.
  [[nodiscard]] static Engine::Template GetTerrainTemplate(Traffic::TerrainType type);

  const Traffic::TerrainType TerrainType;

  [[nodiscard]] bool IsThereAnyCarHere() const;
};

}  // namespace Traffic
