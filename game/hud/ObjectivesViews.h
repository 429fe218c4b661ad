/*
 * Declares a view that polls the game state for the vehicles left, and a small one that writes an
 * amount.
 */
#pragma once

#include "game/hud/LevelView.h"
#include "game/simulation/GameState.h"

namespace Traffic {

/// Keeps the count of the vehicles up to date.
class ObjectivesViewController : public View {
 public:
  ObjectivesViewController(LevelWithMovesAndSecondsRemainingView& carObjectiveView, const GameState& gameState)
      : carObjectiveView(carObjectiveView), gameState(gameState) {}

 private:
  void OnUpdate(float deltaTime) override;

  LevelWithMovesAndSecondsRemainingView& carObjectiveView;
  // Held by reference, like the view above, so both must outlive this controller.
  const GameState& gameState;
  // Starting at 0 makes the first update write the count, unless no vehicles remain.
  int previousCarsRemaining = 0;
};

class ObjectivesItemView : public View {
 public:
  explicit ObjectivesItemView(Engine::Text& amountText) : amountText(amountText) {}

  void SetAmount(int amount);

 private:
  Engine::Text& amountText;
};

}  // namespace Traffic
