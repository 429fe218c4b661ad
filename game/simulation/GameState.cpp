/*
 * Builds the state in which a level starts, answers questions about its queued inputs and
 * vehicles, and copies the part that a rewind restores to and from snapshots. Elements are known
 * by their index on the board, so the vectors keep the board's order and length.
 */
#include "game/simulation/GameState.h"

#include <algorithm>

namespace Traffic {

GameState::GameState(const Board& board) : TrafficLights(board.TrafficLights.size()), IsHighlighted(board.Cars.size()) {
  for (const BoardCar& car : board.Cars) Cars.push_back({.PhysicsObject = car.Body});
  for (const BoardPedestrian& pedestrian : board.Pedestrians) Pedestrians.push_back({.PhysicsObject = pedestrian.Body});
}

bool GameState::IsBoosterOnItsWay(std::string_view id) const {
  return std::ranges::any_of(InputHistory.Upcoming(), [id](const GameplayFrameInput& input) {
    return input.UseBooster && input.UseBoosterId == id;
  });
}

void GameState::Clone(Snapshot& snapshot) const {
  snapshot.FrameCount = FrameCount;
  snapshot.Cars = Cars;
  snapshot.Pedestrians = Pedestrians;
}

// The snapshot's frame count is not taken over, because queued inputs are compared with a counter
// that must keep growing. The snapshot must hold as many vehicles as the state, as both are read
// by one index.
void GameState::Hydrate(const Snapshot& snapshot) {
  for (int car = 0; car < CarCount(); ++car) {
    if (!Cars[car].WasCarriedOff) Cars[car] = snapshot.Cars[car];
  }
  Pedestrians = snapshot.Pedestrians;
}

int GameState::CarsExited() const {
  return static_cast<int>(std::ranges::count_if(Cars, &CarSimulationState::ReachedDestination));
}

bool GameState::IsAnyCarDriving() const { return std::ranges::any_of(Cars, &CarSimulationState::IsDriving); }

void GameState::ListDrivingCars(std::vector<int>& indices) const {
  indices.clear();
  for (int index = 0; const CarSimulationState& car : Cars) {
    if (car.IsDriving()) indices.push_back(index);
    // Also counts the vehicles that are skipped, so that the list holds board indices.
    ++index;
  }
}

bool GameState::IsMoveUnresolved() const {
  return std::ranges::any_of(Cars, [](const auto& car) { return car.IsDriving() && !car.IsGuaranteedToSucceed; });
}

}  // namespace Traffic
