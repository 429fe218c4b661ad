#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/levels/Board.h"
#include "game/simulation/ElementStates.h"
#include "game/simulation/HistoryList.h"

namespace Traffic {

/// The length of a fixed step, in seconds.
inline constexpr float FixedDeltaTime = 0.02f;

enum class GamePhase { Moving, Rewinding, ContinuePopup, FailurePopup, Paused };

constexpr auto NamesOf(GamePhase) {
  using enum GamePhase;
  return Base::EnumNames<GamePhase>({{Moving, "Moving"},
                                     {Rewinding, "Rewinding"},
                                     {ContinuePopup, "ContinuePopup"},
                                     {FailurePopup, "FailurePopup"},
                                     {Paused, "Paused"}});
}

/// A player's input, which applies once the frame counter has reached its frame.
struct GameplayFrameInput {
  int Frame = 0;
  bool MoveCar = false;
  int MoveCarParam = 0;
  bool UseBooster = false;
  std::string UseBoosterId;
  int UseBoosterParam = 0;
};

/// What a rewind takes back.
struct Snapshot {
  int FrameCount = 0;
  std::vector<CarSimulationState> Cars;
  std::vector<PedestrianSimulationState> Pedestrians;
};

struct GameState {
  GameState() = default;
  /// The state in which a level starts.
  explicit GameState(const Board& board);

  HistoryList<GameplayFrameInput> InputHistory;
  /// Counts the passes while moving and rewinding; it never goes back.
  int FrameCount = 0;
  bool IsRecordingToRewind = false;
  /// The frame before the last accepted move.
  int ShouldRewindSinceFrame = 0;
  float SecondsElapsed = 0;
  int MovesMade = 0;
  int Crashes = 0;
  int PedestriansKilled = 0;
  std::vector<CarSimulationState> Cars;
  std::vector<PedestrianSimulationState> Pedestrians;
  HelicopterSystemState Helicopter;
  FreezeTimeState FreezeTime;
  FreezeObstaclesState FreezeObstacles;
  std::vector<TrafficLightState> TrafficLights;
  GamePhase Phase = GamePhase::Moving;
  float TimeScale = 1;
  /// By vehicle: whether a hint points it out.
  std::vector<bool> IsHighlighted;

  void AddInput(GameplayFrameInput input) { InputHistory.Add(std::move(input)); }
  /// A use of that booster is queued for a later pass.
  [[nodiscard]] bool IsBoosterOnItsWay(std::string_view id) const;

  /// Reuses the snapshot's memory.
  void Clone(Snapshot& snapshot) const;
  /// Takes back the pedestrians, and the vehicles that no helicopter has carried off.
  void Hydrate(const Snapshot& snapshot);

  [[nodiscard]] int CarCount() const { return static_cast<int>(Cars.size()); }
  [[nodiscard]] int CarsExited() const;
  [[nodiscard]] bool IsAnyCarDriving() const;
  /// In ascending order; reuses the list's memory.
  void ListDrivingCars(std::vector<int>& indices) const;
  /// A vehicle is on its way that may not get through; until it is known, no other starts.
  [[nodiscard]] bool IsMoveUnresolved() const;
};

}  // namespace Traffic
