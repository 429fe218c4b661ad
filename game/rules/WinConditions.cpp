/*
 * Wins once as many cars have left as Setup counted in the level; before Setup the target is 0,
 * which the first check meets even with no exits.
 */
#include "game/rules/WinConditions.h"

namespace Traffic {

bool AllCarsOut::CheckAfterMove(const GameState& state) {
  if (state.CarsExited() < carsExitedTarget) return false;
  OnWin.Raise();
  return true;
}

void AllCarsOut::Setup(const LevelData& level) { carsExitedTarget = static_cast<int>(level.Cars.size()); }

std::unique_ptr<IWinCondition> WinConditionFactory::Build(WinConditionType type) {
  if (type != WinConditionType::AllCarsOut) throw std::out_of_range("Unknown win condition " + Base::EnumName(type));
  return std::make_unique<AllCarsOut>();
}

}  // namespace Traffic
