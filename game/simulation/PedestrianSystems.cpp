/*
 * Moves the pedestrians and detects those whom vehicles hit, both only while the game is moving.
 * The two systems are linked by the active flag: the collision system clears it on a hit, and from
 * then on the movement system stops walking that pedestrian and follows the thrown pose instead.
 */
#include "game/simulation/PedestrianSystems.h"

namespace Traffic {
namespace {

// Waits out the pause first, then walks. At one crossing per second a step of 0.02 seconds adds
// 0.02 to the progress, and each end brings a pause of 3 seconds.
void WalkOrWait(PedestrianSimulationState& pedestrian, float deltaTime) {
  if (pedestrian.CurrentWaitingTime > 0) {
    pedestrian.CurrentWaitingTime = std::max(pedestrian.CurrentWaitingTime - deltaTime, 0.0f);
    return;
  }
  const float step = PedestrianSimulationState::Speed * deltaTime * static_cast<float>(pedestrian.Direction);
  pedestrian.Progress = std::clamp(pedestrian.Progress + step, 0.0f, 1.0f);
  // Comparing for equality works because the clamp yields exactly 0 or 1 at the ends. The
  // direction turns here, so the next walk leads away from the end.
  if (pedestrian.Progress == 0 || pedestrian.Progress == 1) {
    pedestrian.CurrentWaitingTime = PedestrianSimulationState::WaitingTime;
    pedestrian.Direction = -pedestrian.Direction;
  }
}

}  // namespace

void PedestrianMovementSystem::Tick(float deltaTime) {
  if (gameState.Phase != GamePhase::Moving) return;
  for (int index = 0; index < std::ssize(gameState.Pedestrians); ++index) {
    PedestrianSimulationState& pedestrian = gameState.Pedestrians[index];
    if (!pedestrian.IsActive) {
      // Runs during an obstacle freeze too, which holds only those who are still walking. Without
      // a pose the body stays where it is.
      if (const auto pose = thrownPose(index)) pedestrian.PhysicsObject.MoveTo(*pose);
    } else if (!gameState.FreezeObstacles.IsActive()) {
      WalkOrWait(pedestrian, deltaTime);
      pedestrian.MoveToProgress(board.Pedestrians[index].From, board.Pedestrians[index].To, deltaTime);
    }
  }
}

void PedestrianAndCarCollisionSystem::Tick(float) {
  if (gameState.Phase != GamePhase::Moving || gameState.Pedestrians.empty()) return;
  gameState.ListDrivingCars(drivingCars);
  FindHits(drivingCars);
}

void PedestrianAndCarCollisionSystem::FindHits(std::span<const int> cars) {
  for (int index = 0; index < std::ssize(gameState.Pedestrians); ++index) {
    PedestrianSimulationState& pedestrian = gameState.Pedestrians[index];
    if (!pedestrian.IsActive) continue;
    for (const int carIndex : cars) {
      const CarSimulationState& car = gameState.Cars[carIndex];
      // Driving is tested again because the list was made earlier, and a handler called since may
      // have stopped a vehicle.
      if (!car.IsDriving() || !car.PhysicsObject.Touches(pedestrian.PhysicsObject)) continue;
      // Cleared before the handler runs, so the handler already sees the pedestrian as hit.
      pedestrian.IsActive = false;
      carCollidedWithPedestrian(carIndex, index);
    }
  }
}

}  // namespace Traffic
