/*
 * Turns the taps noted on the vehicles into moves, once per tick, with a ComboChecker to foresee
 * how each move ends.
 */
#include "game/simulation/CarPlayerInputSystem.h"

namespace Traffic {

void CarPlayerInputSystem::Tick(float) {
  if (std::ranges::none_of(gameState.Cars, &CarSimulationState::PlayerWantsToMoveIt)) return;
  // Read once before the loop, so a vehicle started in this pass does not block another tapped in
  // the same tick.
  const bool isBlocked = gameState.IsMoveUnresolved();
  for (int index = gameState.CarCount() - 1; index >= 0; --index) {
    CarSimulationState& car = gameState.Cars[index];
    // The exchange comes first so that a refused tap is cleared too, not kept for later.
    if (std::exchange(car.PlayerWantsToMoveIt, false) && car.IsStanding() && !isBlocked) Start(index);
  }
}

void CarPlayerInputSystem::Start(int index) {
  // A vehicle started before it in this pass has changed what this one meets.
  ComboChecker checker(board, gameState);
  const ComboPrediction& prediction = checker.WillItSucceedInACombo(index);
  gameState.Cars[index].IsMoving = true;
  gameState.Cars[index].IsGuaranteedToSucceed = prediction.WillSucceed;
  if (prediction.WillSucceed) {
    for (const auto [pusher, pushed] : prediction.CollisionsDuringCombo) {
      gameState.Cars[pushed].JustAcceptsCollisionsWithThisIdDueToCombo = pusher;
    }
  }
  // The list includes the tapped vehicle, hence the minus one: three vehicles in it make a combo
  // of 2.
  onPlayerMoveCarAccepted(index, prediction.WillSucceed, static_cast<int>(prediction.CarsPartOfTheCombo.size()) - 1);
}

}  // namespace Traffic
