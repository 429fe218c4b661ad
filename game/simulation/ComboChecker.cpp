/*
 * Plays a move ahead of time on a private copy of the state, using the same movement and collision
 * systems as a real tick. Begin resets the copy, Tick advances it by fixed steps, and the systems'
 * handlers record pushes and raise the flags that end the loop. One checker can predict for many
 * vehicles in turn, because each prediction puts back what the last one changed.
 */
#include "game/simulation/ComboChecker.h"

#include <utility>

#include "base/Console.h"

namespace Traffic {
namespace {

// Ends a prediction in which the vehicles neither all arrive nor collide.
constexpr int MaxIterations = 1000;

void AddInOrder(std::vector<int>& indices, int index) {
  const auto place = std::ranges::lower_bound(indices, index);
  if (place == indices.end() || *place != index) indices.insert(place, index);
}

}  // namespace

// The systems are built to work on `future`, and their handlers hold `this`, so a checker must
// stay where it was made.
ComboChecker::ComboChecker(const Board& board, const GameState& gameState)
    : board(board),
      phase(gameState.Phase),
      cars(gameState.Cars),
      pedestrians(gameState.Pedestrians),
      freezeObstacles(gameState.FreezeObstacles),
      standingCars(gameState.Cars),
      pedestrianMovement(future, board, [](int) { return std::nullopt; }),
      carMovement(future, board, [this](int) { OnCarReachedDestination(); }),
      pedestrianHits(future, std::bind_front(&ComboChecker::OnPedestrianHit, this)),
      carContacts(future, board, std::bind_front(&ComboChecker::OnCrash, this),
                  std::bind_front(&ComboChecker::OnPush, this)) {
  gameState.ListDrivingCars(drivingCars);
}

const ComboPrediction& ComboChecker::WillItSucceedInACombo(int car) {
  Begin(car);
  // The flags are looked at between ticks, so a tick is played to its end even after the last
  // arrival. A collision of a vehicle that was already driving before the move ends the loop too.
  while (iterations < MaxIterations && !simulationCompletedEarly && !detectedCollisionBeforeActionComplete) {
    ++iterations;
    if (phase == GamePhase::Moving) Tick();
  }
  prediction.WillSucceed = HasComboLeft();
  if (!prediction.WillSucceed) Base::Console::Log("Some cars did not reached the destination after {}", iterations);
  return prediction;
}

void ComboChecker::Begin(int car) {
  // Only a vehicle that drove, pushed or stopped has changed: those that the last prediction started.
  if (!std::exchange(isFutureFilled, true)) future.Cars = cars;
  // Must come before startedCars is set anew below, as the old list tells which vehicles to put
  // back.
  for (const int started : startedCars) future.Cars[started] = cars[started];
  standingCars.ForgetAdded();
  future.Pedestrians = pedestrians;
  future.FreezeObstacles = freezeObstacles;
  future.Cars.at(car).IsMoving = true;
  startedCars = drivingCars;
  if (future.Cars[car].IsDriving()) AddInOrder(startedCars, car);
  prediction.CarsPartOfTheCombo.assign(1, car);
  prediction.CollisionsDuringCombo.clear();
  iterations = 0;
  simulationCompletedEarly = false;
  detectedCollisionBeforeActionComplete = false;
}

// The action may start others; as in a real pass, those with a lower index still get their turn.
void ComboChecker::ForEachDrivingCarFromLast(std::invocable<int> auto action) {
  for (auto next = startedCars.end(); next != startedCars.begin();) {
    const int car = *std::prev(next);
    if (future.Cars[car].IsDriving()) action(car);
    // The action may have inserted into the list and made the iterator invalid, so the place is
    // found again by value. With 2 and 5 in the list, if 5 pushes 3, the search finds 5 again and
    // 3 is next; a pushed 7 lies behind it and waits for the next pass.
    next = std::ranges::lower_bound(startedCars, car);
  }
}

void ComboChecker::Tick() {
  pedestrianMovement.Tick(FixedDeltaTime);
  ForEachDrivingCarFromLast([this](int car) { carMovement.Drive(car, FixedDeltaTime); });
  pedestrianHits.FindHits(startedCars);
  ForEachDrivingCarFromLast([this](int car) { carContacts.ResolveContacts(car, standingCars); });
}

bool ComboChecker::HasComboLeft() const {
  return std::ranges::all_of(prediction.CarsPartOfTheCombo,
                             [this](int car) { return future.Cars[car].ReachedDestination; });
}

void ComboChecker::OnCarReachedDestination() {
  // Called for every arrival, but only the combo counts: with vehicles 4 and 2 in it, the arrival
  // of 4 changes nothing until 2 has arrived as well.
  if (!HasComboLeft()) return;
  Base::Console::Log("All cars completed early at {}", iterations);
  simulationCompletedEarly = true;
}

void ComboChecker::OnPedestrianHit(int car, int pedestrian) {
  Base::Console::Log("Detected collision of car {} with pedestrian {} before completed action", board.Cars[car].Name,
                     board.Pedestrians[pedestrian].Name);
  detectedCollisionBeforeActionComplete = true;
}

void ComboChecker::OnCrash(int active, int passive) {
  Base::Console::Log("Detected collision of car {} with {} before completed action", active, passive);
  detectedCollisionBeforeActionComplete = true;
}

void ComboChecker::OnPush(int active, int passive) {
  std::vector<int>& combo = prediction.CarsPartOfTheCombo;
  // Done before the early return below, because the push has already set the vehicle moving and
  // Begin puts back only those in this list.
  AddInOrder(startedCars, passive);
  Base::Console::Log("{} collided with {}", board.Cars[combo.front()].Name, passive);
  if (std::ranges::find(combo, passive) != combo.end()) {
    // A vehicle that has just crashed stands again, and its pusher can reach it in the same tick. That is no defect.
    using enum Base::Console::Severity;
    Base::Console::Write(detectedCollisionBeforeActionComplete ? Ordinary : Error,
                         fmt::format("tempCarsPartOfTheCombo should not contain {}", passive));
    return;
  }
  prediction.CollisionsDuringCombo.push_back({active, passive});
  Base::Console::Log("Adding {} to the combo", passive);
  combo.push_back(passive);
}

}  // namespace Traffic
