/*
 * Carries out the boosters' effects on the game state and holds the checks that tell whether a use
 * makes sense. The hint rates the standing vehicles with a combo checker and highlights the best
 * one. The freezes only set a remaining time, which GameTimeSystem counts down and other systems
 * consult. Act applies its effect without consulting the checks.
 */
#include "game/simulation/IngameBooster.h"

#include <algorithm>

#include "game/simulation/ComboChecker.h"

namespace Traffic {

// A move that succeeds earns 10 points per vehicle in its combo, so one with three vehicles scores
// 30. A failing move scores 0 but still reports its combo's size.
std::vector<CarScore> HintIngameBooster::ScoreCars(const GameState& state, const Board& board) {
  constexpr int ScorePerCar = 10;
  ComboChecker checker(board, state);
  std::vector<CarScore> scores;
  for (int car = 0; car < state.CarCount(); ++car) {
    if (!state.Cars[car].IsStanding()) continue;
    const ComboPrediction& prediction = checker.WillItSucceedInACombo(car);
    const auto comboCars = static_cast<int>(prediction.CarsPartOfTheCombo.size());
    scores.push_back(
        {.Car = car, .ComboCars = comboCars, .Score = prediction.WillSucceed ? ScorePerCar * comboCars : 0});
  }
  return scores;
}

// Of equal scores the first wins: 20, 30, 30 yields the second entry. An empty list gives the end
// iterator, which must be ruled out before the score is read.
std::optional<int> HintIngameBooster::BestOf(std::span<const CarScore> scores) {
  const auto best = std::ranges::max_element(scores, {}, &CarScore::Score);
  if (best == scores.end() || best->Score <= 0) return std::nullopt;
  return best->Car;
}

std::optional<int> HintIngameBooster::FindBestCarToMove(const GameState& state, const Board& board) {
  return BestOf(ScoreCars(state, board));
}

// Earlier highlights stay as they are; without a promising vehicle nothing changes.
void HintIngameBooster::HighlightBestCar(GameState& state, const Board& board) {
  if (const auto car = FindBestCarToMove(state, board)) state.IsHighlighted[*car] = true;
}

// Looks in two places, because a use first waits in the input queue and takes up a helicopter slot
// only once it is applied.
bool HelicopterIngameBooster::CanUseOn(const GameState& state, int car) const {
  const bool isQueued =
      std::ranges::any_of(state.InputHistory.Upcoming(), [this, car](const GameplayFrameInput& input) {
        return input.UseBooster && input.UseBoosterId == Id && input.UseBoosterParam == car;
      });
  return !isQueued && !std::ranges::any_of(state.Helicopter.Helicopters,
                                           [car](const auto& slot) { return slot && slot->TargetCarIndex == car; });
}

void FreezeTimeIngameBooster::Act(GameState& state, const Board&) const {
  // Replaces the remaining time instead of adding to it. A negative duration becomes 0, which
  // counts as not active.
  state.FreezeTime.RemainingTime = std::max(GetDuration(), 0.0f);
}

bool FreezeTimeIngameBooster::CanUse(const GameState& state) const { return !state.FreezeTime.IsActive(); }

float FreezeTimeIngameBooster::GetRemainingEffectDuration(const GameState& state) const {
  return state.FreezeTime.RemainingTime;
}

void FreezeObstaclesIngameBooster::Act(GameState& state, const Board& board) const {
  constexpr float TimeForAnyTurn = 1;
  state.FreezeObstacles.RemainingTime = std::max(GetDuration(), 0.0f);
  // The lights do not run during the freeze, so their full 5 seconds of green are still left when
  // it ends.
  std::ranges::fill(state.TrafficLights,
                    TrafficLightState{.IsOpen = true, .RemainingTimeInState = TrafficLightState::TimeInGreen});
  // A pedestrian's crossing is found under the same index on the board.
  for (std::size_t index = 0; index < state.Pedestrians.size(); ++index) {
    PedestrianSimulationState& pedestrian = state.Pedestrians[index];
    pedestrian.Progress = 0;
    // Gives a whole second of turning at once, since walking pedestrians are not moved again until
    // the freeze is over.
    pedestrian.MoveToProgress(board.Pedestrians[index].From, board.Pedestrians[index].To, TimeForAnyTurn);
    pedestrian.CurrentWaitingTime = 0;
  }
}

bool FreezeObstaclesIngameBooster::CanUse(const GameState& state) const { return !state.FreezeObstacles.IsActive(); }

float FreezeObstaclesIngameBooster::GetRemainingEffectDuration(const GameState& state) const {
  return state.FreezeObstacles.RemainingTime;
}

}  // namespace Traffic
