#pragma once

#include <memory>

#include "base/Event.h"
#include "game/simulation/GameState.h"

namespace Traffic {

class IWinCondition {
 public:
  virtual ~IWinCondition() = default;

  Base::Event<> OnWin;

  /// Raises OnWin whenever it returns true.
  virtual bool CheckAfterMove(const GameState& state) = 0;
  virtual void Setup(const LevelData& level) = 0;
};

class AllCarsOut final : public IWinCondition {
 public:
  bool CheckAfterMove(const GameState& state) override;
  void Setup(const LevelData& level) override;

 private:
  int carsExitedTarget = 0;
};

namespace WinConditionFactory {

/// Throws std::out_of_range for an unknown type.
[[nodiscard]] std::unique_ptr<IWinCondition> Build(WinConditionType type);

}  // namespace WinConditionFactory
}  // namespace Traffic
