#pragma once

#include <functional>

#include "game/simulation/GameplaySubsystem.h"

namespace Traffic {

/// Drives the started vehicles along their paths.
class CarWaypointMovementSystem final : public BaseGameplaySubsystem {
 public:
  using Handler = std::function<void(int car)>;

  CarWaypointMovementSystem(GameState& gameState, const Board& board, Handler carReachedDestination)
      : BaseGameplaySubsystem(gameState), board(board), carReachedDestination(std::move(carReachedDestination)) {}

  void Tick(float deltaTime) override;
  /// One driving vehicle's share of a tick.
  void Drive(int index, float deltaTime);

 private:
  const Board& board;
  Handler carReachedDestination;
};

}  // namespace Traffic
