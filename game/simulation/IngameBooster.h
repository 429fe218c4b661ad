#pragma once

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "game/simulation/GameState.h"

namespace Traffic {

enum class BoosterType { Hint, Helicopter, FreezeTime, FreezeObstacles };
enum class TriggerType { ClickAnywhere, ClickOnCar };
enum class EffectType { Once, Duration };

/// What a designer says about a booster.
struct BoosterDefinition {
  /// The item id that the shell knows it by.
  std::string Id;
  BoosterType Type = BoosterType::Hint;
  Traffic::TriggerType TriggerType = Traffic::TriggerType::ClickAnywhere;
  Traffic::EffectType EffectType = Traffic::EffectType::Once;
  std::string Title;
  std::string Description;
  /// An asset's path.
  std::string Icon;
  float Duration = 15;
  std::optional<float> DurationOverride;
};

class IngameBooster : public BoosterDefinition {
 public:
  explicit IngameBooster(BoosterDefinition definition) : BoosterDefinition(std::move(definition)) {}
  virtual ~IngameBooster() = default;

  /// A use on the whole board.
  virtual void Act(GameState& /*state*/, const Board& /*board*/) const {}
  /// A use on one vehicle.
  virtual void Act(GameState& /*state*/, int /*car*/) const {}
  /// The booster's own reason to refuse a use now. IsReady holds the rule for every booster.
  [[nodiscard]] virtual bool CanUse(const GameState& /*state*/) const { return true; }
  /// A use may start: none is on its way, whose effect would only restart, and the booster itself allows it.
  [[nodiscard]] bool IsReady(const GameState& state) const { return !state.IsBoosterOnItsWay(Id) && CanUse(state); }
  /// The same for a use on that vehicle.
  [[nodiscard]] virtual bool CanUseOn(const GameState& /*state*/, int /*car*/) const { return true; }
  [[nodiscard]] virtual float GetRemainingEffectDuration(const GameState& /*state*/) const { return 0; }

  [[nodiscard]] float GetDuration() const { return DurationOverride.value_or(Duration); }
};

/// How good a tap on a vehicle would be.
struct CarScore {
  int Car = 0;
  /// The vehicles that would take part, this one included.
  int ComboCars = 0;
  /// 0 when the move would fail.
  int Score = 0;
};

/// Highlights the best vehicle to tap.
class HintIngameBooster final : public IngameBooster {
 public:
  using IngameBooster::Act;
  using IngameBooster::IngameBooster;

  void Act(GameState& state, const Board& board) const override { HighlightBestCar(state, board); }

  /// Every standing vehicle, in board order.
  [[nodiscard]] static std::vector<CarScore> ScoreCars(const GameState& state, const Board& board);
  /// The first with the highest score; none when every move would fail.
  [[nodiscard]] static std::optional<int> BestOf(std::span<const CarScore> scores);
  [[nodiscard]] static std::optional<int> FindBestCarToMove(const GameState& state, const Board& board);
  static void HighlightBestCar(GameState& state, const Board& board);
};

/// Sends a helicopter for a vehicle.
class HelicopterIngameBooster final : public IngameBooster {
 public:
  using IngameBooster::Act;
  using IngameBooster::IngameBooster;

  void Act(GameState& state, int car) const override { state.Helicopter.Add(car); }
  /// No helicopter is on its way for the vehicle already, which would take a second item for one lift.
  [[nodiscard]] bool CanUseOn(const GameState& state, int car) const override;
};

/// Stops the level's clock.
class FreezeTimeIngameBooster final : public IngameBooster {
 public:
  using IngameBooster::Act;
  using IngameBooster::IngameBooster;

  void Act(GameState& state, const Board& board) const override;
  [[nodiscard]] bool CanUse(const GameState& state) const override;
  [[nodiscard]] float GetRemainingEffectDuration(const GameState& state) const override;
};

/// Holds the lights on green and the pedestrians at the start of their crossings.
class FreezeObstaclesIngameBooster final : public IngameBooster {
 public:
  using IngameBooster::Act;
  using IngameBooster::IngameBooster;

  void Act(GameState& state, const Board& board) const override;
  [[nodiscard]] bool CanUse(const GameState& state) const override;
  [[nodiscard]] float GetRemainingEffectDuration(const GameState& state) const override;
};

}  // namespace Traffic
