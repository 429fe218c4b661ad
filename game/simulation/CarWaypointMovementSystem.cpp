/*
 * Advances each driving vehicle by one tick and reports those that arrive; the tick and the
 * ComboChecker's look-ahead share Drive.
 */
#include "game/simulation/CarWaypointMovementSystem.h"

#include <span>

namespace Traffic {

void CarWaypointMovementSystem::Tick(float deltaTime) {
  if (gameState.Phase != GamePhase::Moving) return;
  const std::span cars = gameState.Cars;
  for (int index = gameState.CarCount() - 1; index >= 0; --index) {
    if (cars[index].IsDriving()) Drive(index, deltaTime);
  }
}

void CarWaypointMovementSystem::Drive(int index, float deltaTime) {
  CarSimulationState& car = gameState.Cars[index];
  const WaypointsNavigation& navigation = board.Cars[index].Navigation;
  // Progress is a fraction of the path: at a speed of 5, a tick of 0.02 on a path of 10 adds 0.01.
  const float step = CarSimulationState::NavigationSpeed * deltaTime / navigation.Distance();
  car.DriveTo(std::min(car.NavigationProgress + step, 1.0f), navigation);
  // Set before the handler runs, because the ComboChecker's handler reads it to see whether the
  // whole combo has arrived.
  car.ReachedDestination = car.NavigationProgress >= 1;
  if (car.ReachedDestination) carReachedDestination(index);
}

}  // namespace Traffic
