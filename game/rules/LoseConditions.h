/*
 * Defines the limits that can end a level, all behind one interface, so that an owner can pass the
 * state to every condition without knowing its kind. A condition overrides the check that it
 * reacts to and inherits empty versions of the others. The limits are plain public numbers that
 * may change during play, while the const copies beside some of them keep the number given at
 * construction.
 */
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "base/Event.h"
#include "game/simulation/GameState.h"

namespace Traffic {

// Each value has a bit of its own, so several fit in one unsigned once cast: Moves and Time
// together give 6. None is a bit as well, not 0.
enum class LoseConditionFlag : unsigned { None = 1, Moves = 2, Time = 4, PedestrianDeath = 8, Crashes = 16 };

/// A limit. Each acts in one of the checks, and raises OnLose every time that check finds it reached.
class ILoseCondition {
 public:
  // Virtual because the factory hands conditions out as pointers to this base, through which they
  // are deleted.
  virtual ~ILoseCondition() = default;

  Base::Event<LoseConditionType> OnLose;

  [[nodiscard]] virtual LoseConditionFlag Flag() const = 0;
  virtual void CheckAfterMove(const GameState& /*state*/) {}
  virtual void CheckAfterUpdate(const GameState& /*state*/) {}
  virtual void CheckAfterCollisionWithPedestrian(const GameState& /*state*/) {}
  virtual void Setup(const LevelData& /*level*/) {}
};

class NoneCondition final : public ILoseCondition {
 public:
  [[nodiscard]] LoseConditionFlag Flag() const override { return LoseConditionFlag::None; }
};

class MovesLoseCondition final : public ILoseCondition {
 public:
  explicit MovesLoseCondition(int maxMoves) : MaxMoves(maxMoves), OriginalMaxMoves(maxMoves) {}

  int MaxMoves;
  const int OriginalMaxMoves;

  [[nodiscard]] LoseConditionFlag Flag() const override { return LoseConditionFlag::Moves; }
  // The last allowed move already counts as reaching the limit: with MaxMoves 10, the check passes
  // at 9 and loses at 10.
  [[nodiscard]] bool HasLosed(const GameState& state) const { return state.MovesMade >= MaxMoves; }
  void CheckAfterMove(const GameState& state) override;
};

class TimeLoseCondition final : public ILoseCondition {
 public:
  explicit TimeLoseCondition(int maxSeconds) : MaxSeconds(maxSeconds), OriginalMaxSeconds(maxSeconds) {}

  int MaxSeconds;
  const int OriginalMaxSeconds;

  [[nodiscard]] LoseConditionFlag Flag() const override { return LoseConditionFlag::Time; }
  void CheckAfterUpdate(const GameState& state) override;
};

class CrashesLoseCondition final : public ILoseCondition {
 public:
  explicit CrashesLoseCondition(int crashesToLose)
      : CrashesToLose(crashesToLose), OriginalCrashesToLose(crashesToLose) {}

  /// The crash after this many loses.
  int CrashesToLose;
  const int OriginalCrashesToLose;

  [[nodiscard]] LoseConditionFlag Flag() const override { return LoseConditionFlag::Crashes; }
  // Strictly greater, unlike the moves limit: with CrashesToLose 3, the third crash plays on and
  // the fourth loses. With 0, the first crash loses.
  [[nodiscard]] bool HasLosed(const GameState& state) const { return state.Crashes > CrashesToLose; }
  void CheckAfterMove(const GameState& state) override;
};

class PedestrianDeathLoseCondition final : public ILoseCondition {
 public:
  explicit PedestrianDeathLoseCondition(int deathsAllowed) : DeathsAllowed(deathsAllowed) {}

  /// The hit that reaches this count loses.
  int DeathsAllowed;

  [[nodiscard]] LoseConditionFlag Flag() const override { return LoseConditionFlag::PedestrianDeath; }
  void CheckAfterCollisionWithPedestrian(const GameState& state) override;
};

// Each throws std::out_of_range for an unknown type, and for PedestrianDeath, which a level's pedestrians bring along.
namespace LoseConditionFactory {

[[nodiscard]] std::vector<std::unique_ptr<ILoseCondition>> Build(std::span<const LoseConditionConfig> configs);
[[nodiscard]] std::vector<std::unique_ptr<ILoseCondition>> Build(const LoseConditionConfig& config);
[[nodiscard]] std::unique_ptr<ILoseCondition> InnerBuild(const LoseConditionConfig& config);

}  // namespace LoseConditionFactory
}  // namespace Traffic
