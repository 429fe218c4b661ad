#pragma once

#include <vector>

#include "game/simulation/CarWaypointMovementSystem.h"
#include "game/simulation/CollisionBetweenCarsSystem.h"
#include "game/simulation/PedestrianSystems.h"

namespace Traffic {

struct ComboPrediction {
  struct Push {
    int Pusher = 0;
    int Pushed = 0;
  };

  /// Every vehicle that takes part leaves the board.
  bool WillSucceed = false;
  /// The tapped vehicle, then each one pushed.
  std::vector<int> CarsPartOfTheCombo;
  std::vector<Push> CollisionsDuringCombo;
};

/// Predicts how a move ends by playing it on a copy of the vehicles and pedestrians. It knows nothing of lights,
/// helicopters and slow motion, and outside the phase Moving nothing succeeds. A prediction costs what the vehicles
/// that take part meet on their way, not what the board holds, so that a hint can ask one for every vehicle.
class ComboChecker {
 public:
  /// Predicts from the state as it stands now: a later change of the state is not seen, so make one for each state.
  ComboChecker(const Board& board, const GameState& gameState);
  ComboChecker(const ComboChecker&) = delete;
  ComboChecker& operator=(const ComboChecker&) = delete;

  /// As if the vehicle were started now. The answer holds until the next call.
  [[nodiscard]] const ComboPrediction& WillItSucceedInACombo(int car);

 private:
  void Begin(int car);
  void Tick();
  void ForEachDrivingCarFromLast(std::invocable<int> auto action);
  [[nodiscard]] bool HasComboLeft() const;

  void OnCarReachedDestination();
  void OnPedestrianHit(int car, int pedestrian);
  void OnCrash(int active, int passive);
  void OnPush(int active, int passive);

  const Board& board;
  // What each prediction starts from.
  const GamePhase phase;
  const std::vector<CarSimulationState> cars;
  const std::vector<PedestrianSimulationState> pedestrians;
  const FreezeObstaclesState freezeObstacles;
  /// In ascending order.
  std::vector<int> drivingCars;
  StandingCarsGrid standingCars;

  GameState future;
  /// Whether the future holds every vehicle; afterwards only those that drove in a prediction differ.
  bool isFutureFilled = false;
  PedestrianMovementSystem pedestrianMovement;
  CarWaypointMovementSystem carMovement;
  PedestrianAndCarCollisionSystem pedestrianHits;
  CollisionBetweenCarsSystem carContacts;

  // In ascending order. Few vehicles ever move, and a hint runs a prediction for every one on the board.
  std::vector<int> startedCars;
  ComboPrediction prediction;
  int iterations = 0;
  bool simulationCompletedEarly = false;
  bool detectedCollisionBeforeActionComplete = false;
};

}  // namespace Traffic
