/*
 * Runs the lights' cycles while the game is moving and reports driving vehicles that touch the box
 * of a closed light. A mark per vehicle prevents repeated reports until the next move clears it.
 */
#include "game/simulation/TrafficLightsSystem.h"

namespace Traffic {
namespace {

// A light that starts closed with 0 seconds left opens in its first step and then stays green for
// 5 seconds.
void RunCycle(TrafficLightState& light, float deltaTime) {
  light.RemainingTimeInState -= deltaTime;
  if (light.RemainingTimeInState > 0) return;
  light.IsOpen = !light.IsOpen;
  light.RemainingTimeInState = light.IsOpen ? TrafficLightState::TimeInGreen : TrafficLightState::TimeInRed;
}

}  // namespace

void TrafficLightsSystem::Tick(float deltaTime) {
  if (gameState.Phase != GamePhase::Moving) return;
  // A changed frame reveals a new move. This precedes the freeze check, so a move made during a
  // freeze clears the marks as well.
  if (lastMovementFrame != gameState.ShouldRewindSinceFrame) {
    lastMovementFrame = gameState.ShouldRewindSinceFrame;
    collisionsCache.assign(collisionsCache.size(), false);
  }
  if (gameState.FreezeObstacles.IsActive()) return;
  for (TrafficLightState& light : gameState.TrafficLights) RunCycle(light, deltaTime);
  // Also true for a board without lights, which spares the search for vehicles.
  if (!std::ranges::all_of(gameState.TrafficLights, &TrafficLightState::IsOpen)) ChargeCarsOnRed();
}

void TrafficLightsSystem::ChargeCarsOnRed() {
  gameState.ListDrivingCars(drivingCars);
  for (int light = 0; light < std::ssize(gameState.TrafficLights); ++light) {
    if (gameState.TrafficLights[light].IsOpen) continue;
    const Base::Bounds& box = board.TrafficLights[light].Box;
    for (const int car : drivingCars) {
      if (collisionsCache[car] || !gameState.Cars[car].PhysicsObject.ColliderBounds.Touches(box)) continue;
      // Marked by vehicle, not by light, so touching a second red light before the next move goes
      // unreported.
      collisionsCache[car] = true;
      onCarPassThroughClosedTrafficLight(car, light);
    }
  }
}

}  // namespace Traffic
