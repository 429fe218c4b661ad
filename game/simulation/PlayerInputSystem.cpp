/*
 * Takes inputs from the queue once the frame counter has reached them and turns them into changes
 * of the state. A move only marks the vehicle as wanted, while a booster acts at once.
 */
#include "game/simulation/PlayerInputSystem.h"

#include <fmt/core.h>

namespace Traffic {

void PlayerInputSystem::Tick(float) {
  auto& inputs = gameState.InputHistory;
  // The front entry holds back those behind it. At frame 10 a queue for frames 8, 12 and 9 yields
  // only the first; the last waits for the second.
  while (inputs.HasNext() && inputs.PeekNext().Frame <= gameState.FrameCount) {
    const GameplayFrameInput input = inputs.Next();
    if (input.MoveCar) TryMoveCar(input.MoveCarParam);
    if (input.UseBooster) TryToUseBooster(input.UseBoosterId, input.UseBoosterParam);
  }
}

void PlayerInputSystem::TryMoveCar(int index) {
  // The move is lost, not postponed, as its input has already left the queue.
  if (gameState.Helicopter.IsAnyBusy()) return;
  // Moves that waited behind a booster come due together, long after their taps were checked.
  const auto starting = std::ranges::count_if(
      gameState.Cars, [](const CarSimulationState& car) { return car.PlayerWantsToMoveIt && car.IsStanding(); });
  // Marked vehicles that still stand use up the allowance: with one allowed and one marked, 1 < 1
  // fails and the move is dropped.
  if (starting < movesAllowed()) gameState.Cars.at(index).PlayerWantsToMoveIt = true;
}

void PlayerInputSystem::TryToUseBooster(std::string_view boosterId, int boosterParam) {
  const IngameBooster& booster = boosters.GetIngameBoosterById(boosterId);
  switch (booster.TriggerType) {
    case TriggerType::ClickOnCar: return booster.Act(gameState, boosterParam);
    case TriggerType::ClickAnywhere: return booster.Act(gameState, board);
  }
  // Reached only by a value outside the enum, as both cases return.
  throw std::out_of_range(fmt::format("Tried to process unknown trigger type {}. This should not happen.",
                                      static_cast<int>(booster.TriggerType)));
}

}  // namespace Traffic
