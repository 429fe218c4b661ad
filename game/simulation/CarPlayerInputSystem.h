#pragma once

#include <functional>

#include "game/simulation/ComboChecker.h"
#include "game/simulation/GameplaySubsystem.h"

namespace Traffic {

/// Starts the vehicles that were tapped, and reserves those that each is predicted to push.
class CarPlayerInputSystem final : public BaseGameplaySubsystem {
 public:
  using Handler = std::function<void(int car, bool willSucceed, int comboSize)>;

  CarPlayerInputSystem(GameState& gameState, const Board& board, Handler onPlayerMoveCarAccepted)
      : BaseGameplaySubsystem(gameState), board(board), onPlayerMoveCarAccepted(std::move(onPlayerMoveCarAccepted)) {}

  void Tick(float deltaTime) override;

 private:
  void Start(int index);

  const Board& board;
  Handler onPlayerMoveCarAccepted;
};

}  // namespace Traffic
