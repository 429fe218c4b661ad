#pragma once

#include "game/simulation/GameState.h"

namespace Traffic {

/// A stage of the pass that every fixed step runs over the game state.
class IGameplaySubsystem {
 public:
  virtual ~IGameplaySubsystem() = default;

  virtual void Tick(float deltaTime) = 0;
};

/// The state, and whatever else a subsystem takes by reference, must outlive it.
class BaseGameplaySubsystem : public IGameplaySubsystem {
 protected:
  explicit BaseGameplaySubsystem(GameState& gameState) : gameState(gameState) {}

  GameState& gameState;
};

}  // namespace Traffic
