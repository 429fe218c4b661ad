#pragma once

#include <functional>

#include "game/simulation/GameplaySubsystem.h"

namespace Traffic {

/// Decides what a driving vehicle does to a standing one that it touches: a push from behind, or else a crash.
class CollisionBetweenCarsSystem final : public BaseGameplaySubsystem {
 public:
  using Handler = std::function<void(int active, int passive)>;

  CollisionBetweenCarsSystem(GameState& gameState, const Board& board, Handler collisionBetweenCars,
                             Handler combableCollisionBetweenCars)
      : BaseGameplaySubsystem(gameState),
        board(board),
        collisionBetweenCars(std::move(collisionBetweenCars)),
        combableCollisionBetweenCars(std::move(combableCollisionBetweenCars)) {}

  void Tick(float deltaTime) override;
  /// One driving vehicle's share of a tick.
  void ResolveContacts(int active);

  [[nodiscard]] static bool IsAInTheBackOfBAndGoingInItsDirection(const PhysicsObject& a, const PhysicsObject& b);

 private:
  void Push(int active, int passive);

  const Board& board;
  Handler collisionBetweenCars;
  Handler combableCollisionBetweenCars;
};

}  // namespace Traffic
