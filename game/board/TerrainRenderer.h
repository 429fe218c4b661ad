#pragma once

#include <vector>

#include "game/board/BoardArt.h"
#include "game/levels/LevelData.h"

namespace Traffic {

/// The terrain of the nearest cell of the board, so that its streets run on for ever.
[[nodiscard]] TerrainType NearestTerrain(const LevelData& level, Cell cell);

/// Draws all the layers of one cell. They are chosen to join up with the neighbours, so they ignore the object's turn.
class TerrainRenderer : public Engine::Renderer {
 public:
  enum class Scenery { Allowed, None };

  TerrainRenderer() : Renderer(DrawOrder::Ground) {}

  /// The cell may lie outside the board.
  void Compose(const LevelData& level, Cell cell, Scenery scenery);

  void Draw(Engine::IPainter& painter, const Engine::Affine& toScreen) override;

 private:
  class Surroundings;

  struct Layer {
    const Engine::Sprite* Picture;
    /// Clockwise.
    int QuarterTurns = 0;
  };

  void ComposeGrass(const Surroundings& around, Scenery scenery);
  void ComposeStreet(const Surroundings& around);

  std::vector<Layer> layers;
};

}  // namespace Traffic
