#pragma once

#include <functional>
#include <optional>
#include <span>

#include "game/simulation/GameplaySubsystem.h"

namespace Traffic {

/// Walks the pedestrians back and forth.
class PedestrianMovementSystem final : public BaseGameplaySubsystem {
 public:
  /// Where the body of a pedestrian who was hit has been thrown, when anybody knows.
  using ThrownPose = std::function<std::optional<Pose>(int pedestrian)>;

  PedestrianMovementSystem(GameState& gameState, const Board& board, ThrownPose thrownPose)
      : BaseGameplaySubsystem(gameState), board(board), thrownPose(std::move(thrownPose)) {}

  void Tick(float deltaTime) override;

 private:
  const Board& board;
  ThrownPose thrownPose;
};

/// Finds the pedestrians whom a driving vehicle touches.
class PedestrianAndCarCollisionSystem final : public BaseGameplaySubsystem {
 public:
  using Handler = std::function<void(int car, int pedestrian)>;

  PedestrianAndCarCollisionSystem(GameState& gameState, Handler carCollidedWithPedestrian)
      : BaseGameplaySubsystem(gameState), carCollidedWithPedestrian(std::move(carCollidedWithPedestrian)) {}

  void Tick(float deltaTime) override;
  /// A tick for a caller who knows which vehicles may be driving, in ascending order.
  void FindHits(std::span<const int> cars);

 private:
  Handler carCollidedWithPedestrian;
  std::vector<int> drivingCars;
};

}  // namespace Traffic
