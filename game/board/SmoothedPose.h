#pragma once

#include <utility>

#include "engine/loop/Time.h"
#include "game/physics/PhysicsObject.h"
#include "game/physics/Rotations.h"

namespace Traffic {

/// The poses of the last two fixed steps, between which a frame shows its object.
class SmoothedPose {
 public:
  explicit SmoothedPose(const Pose& pose = {}) : previous(pose), latest(pose) {}

  /// Once a fixed step.
  void Record(const Pose& pose) { previous = std::exchange(latest, pose); }

  [[nodiscard]] Pose InThisFrame() const {
    if (previous == latest) return latest;
    const float fraction = Engine::Time::Current().FixedStepFraction();
    return {glm::mix(previous.Position, latest.Position, fraction), Lerp(previous.Rotation, latest.Rotation, fraction)};
  }

 private:
  Pose previous;
  Pose latest;
};

}  // namespace Traffic
