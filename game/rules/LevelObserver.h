#pragma once

#include <optional>
#include <string>

#include "game/levels/LevelData.h"
#include "game/physics/PhysicsObject.h"

namespace Traffic {

struct ContinueOffer {
  LoseConditionType Reason = LoseConditionType::None;
  std::string Text;
  /// None when no continue is offered.
  std::optional<int> Price;
};

/// Hears what happens in a level. The calls come from inside a step, so none may destroy the LevelSession.
class ILevelObserver {
 public:
  virtual ~ILevelObserver() = default;

  // These four come before their own effect: the counters and the highlights are still as they were.
  virtual void OnMoveAccepted(int /*car*/, bool /*willSucceed*/, int /*comboSize*/) {}
  virtual void OnCrash(int /*active*/, int /*passive*/) {}
  virtual void OnPedestrianHit(int /*car*/, int /*pedestrian*/) {}
  virtual void OnRedLight(int /*car*/, int /*light*/) {}

  /// The moves, the crashes or a limit have changed.
  virtual void OnCountersChanged() {}
  /// The combo's size counts the tapped vehicle too.
  virtual void OnComboPush(int /*active*/, int /*passive*/, int /*comboSize*/) {}
  /// It has driven off, or been carried off.
  virtual void OnCarLeft(int /*car*/) {}

  /// At most once, and nothing comes after it.
  virtual void OnWon(int /*reward*/) {}
  /// The level stands still until LevelSession::AcceptContinue; a refusal needs no call.
  virtual void OnContinueOffered(const ContinueOffer& /*offer*/) {}
};

/// What the rules need of the world around them.
class ILevelHost {
 public:
  virtual ~ILevelHost() = default;

  /// Where the body of a pedestrian who was hit is now; nothing leaves it where it was.
  [[nodiscard]] virtual std::optional<Pose> ThrownPose(int pedestrian) = 0;
  /// Decides where a helicopter comes from.
  [[nodiscard]] virtual Base::Vector2 RandomPointInUnitCircle() = 0;
};

}  // namespace Traffic
