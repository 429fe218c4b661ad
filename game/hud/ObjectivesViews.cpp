/*
 * Compares the number of vehicles still to leave with the last one on each update, and rewrites
 * the counter only when it has changed.
 */
#include "game/hud/ObjectivesViews.h"

#include <utility>

#include <fmt/core.h>

namespace Traffic {

void ObjectivesViewController::OnUpdate(float /*deltaTime*/) {
  const int currentCarsRemaining = gameState.CarCount() - gameState.CarsExited();
  if (std::exchange(previousCarsRemaining, currentCarsRemaining) != currentCarsRemaining) {
    carObjectiveView.SetCarsRemaining(currentCarsRemaining);
  }
}

void ObjectivesItemView::SetAmount(int amount) { amountText.Content = fmt::format("{}x", amount); }

}  // namespace Traffic
