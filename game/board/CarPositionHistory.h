#pragma once

#include <vector>

#include "base/Event.h"
#include "engine/scene/SceneObject.h"
#include "game/physics/PhysicsObject.h"

namespace Traffic {

/// Records its object's pose at every fixed step, and plays the recording backwards. Levels rewind by snapshots
/// instead.
class CarPositionHistory : public Engine::Component {
 public:
  Base::Event<> FinishedRewinding;

  /// Both discard the last recording.
  void StartRecording();
  void StartRecording(const Pose& initial);
  void StopRecording() { isRecording = false; }
  void StopAndDiscardRecording();
  void ClearRecording() { previousPoses.clear(); }
  void Rewind() { isRewinding = true; }

 private:
  void OnFixedUpdate(float deltaTime) override;
  void StepBack();

  std::vector<Pose> previousPoses;
  bool isRecording = false;
  bool isRewinding = false;
};

}  // namespace Traffic
