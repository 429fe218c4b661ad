#pragma once

#include <vector>

#include "game/board/Car.h"
#include "game/board/Pedestrian.h"
#include "game/board/TerrainRenderer.h"
#include "game/board/TrafficLight.h"

namespace Traffic {

/// The scene objects of a board. Its object must lie at the world's origin, where cells are world coordinates.
class LevelPresentation : public Engine::Component {
 public:
  /// Both must outlive it.
  LevelPresentation(const Board& board, const GameState& gameState) : board(board), gameState(gameState) {}

  /// In the board's order.
  std::vector<Car*> Cars;
  std::vector<Pedestrian*> Pedestrians;
  std::vector<TrafficLight*> TrafficLights;

  [[nodiscard]] const Board& GetBoard() const { return board; }

  /// The level is the one that the board was made from.
  void Restore(const LevelData& levelData);
  /// Surrounds the board with 10 + `amountOfAdjustments` rings of scenery.
  void AddFakeCellsAtTheLevelBounds(const LevelData& levelData, int amountOfAdjustments);
  void ThrowPedestrianAfterCollisionWithCar(int pedestrianIndex, int carIndex);

 private:
  void OnCreate() override;
  void OnUpdate(float deltaTime) override;

  void RestoreTerrain(const LevelData& levelData);
  void RestoreCars();
  void RestorePedestrians();
  void RestoreTrafficLights();
  [[nodiscard]] TerrainRenderer::Scenery SceneryAt(Cell cell) const;

  const Board& board;
  const GameState& gameState;
  GenericGrid* terrainGrid = nullptr;
  GenericGrid* carsGrid = nullptr;
  GenericGrid* pedestriansGrid = nullptr;
  GenericGrid* trafficLightsGrid = nullptr;
};

}  // namespace Traffic
