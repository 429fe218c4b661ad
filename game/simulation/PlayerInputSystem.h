#pragma once

#include <functional>
#include <string_view>

#include "game/simulation/BoosterDatabase.h"
#include "game/simulation/GameplaySubsystem.h"

namespace Traffic {

/// Applies the queued inputs that are due, strictly in their order.
class PlayerInputSystem final : public BaseGameplaySubsystem {
 public:
  /// `movesAllowed` says how many vehicles the player may start now; a move beyond that is dropped.
  PlayerInputSystem(GameState& gameState, const Board& board, const BoosterDatabase& boosters,
                    std::function<int()> movesAllowed)
      : BaseGameplaySubsystem(gameState), board(board), boosters(boosters), movesAllowed(std::move(movesAllowed)) {}

  void Tick(float deltaTime) override;

 private:
  void TryMoveCar(int index);
  void TryToUseBooster(std::string_view boosterId, int boosterParam);

  const Board& board;
  const BoosterDatabase& boosters;
  std::function<int()> movesAllowed;
};

}  // namespace Traffic
