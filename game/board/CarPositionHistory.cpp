/*
 * Keeps a stack of poses: a fixed step pushes one while recording and pops one while rewinding.
 */
#include "game/board/CarPositionHistory.h"

namespace Traffic {

void CarPositionHistory::StartRecording() {
  ClearRecording();
  isRecording = true;
}

void CarPositionHistory::StartRecording(const Pose& initial) {
  StartRecording();
  // The bottom of the stack, so a rewind ends on this pose.
  previousPoses.push_back(initial);
}

void CarPositionHistory::StopAndDiscardRecording() {
  StopRecording();
  ClearRecording();
}

void CarPositionHistory::OnFixedUpdate(float /*deltaTime*/) {
  if (isRecording) previousPoses.push_back({Object().Position(), Object().InWorld().Rotation});
  if (isRewinding) StepBack();
}

void CarPositionHistory::StepBack() {
  if (!previousPoses.empty()) {
    Object().SetPosition(previousPoses.back().Position);
    Object().SetRotation(previousPoses.back().Rotation);
    previousPoses.pop_back();
  }
  if (!previousPoses.empty()) return;
  // Cleared before the event, so that a handler may call Rewind again.
  isRewinding = false;
  FinishedRewinding.Raise();
}

}  // namespace Traffic
