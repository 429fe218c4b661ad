/*
 * Holds the state changes that need more than an assignment: placing a vehicle or pedestrian by
 * its progress, and handing out the helicopter slots.
 */
#include "game/simulation/ElementStates.h"

#include "game/physics/Rotations.h"

namespace Traffic {

void CarSimulationState::DriveTo(float progress, const WaypointsNavigation& navigation) {
  // Update needs the old progress as well as the new, so the field is overwritten only afterwards.
  // The completed flag is set here and not cleared if progress starts again.
  PhysicsObject.MoveTo(navigation.Update(NavigationProgress, progress, [this](const CarWaypoint& point) {
    if (point.CompletesAction) HasCompletedItsAction = true;
  }));
  NavigationProgress = progress;
}

void PedestrianSimulationState::MoveToProgress(Base::Vector3 from, Base::Vector3 to, float deltaTime) {
  constexpr float DegreesPerSecond = 1000;
  const Base::Quaternion target = Facing(Direction == 1 ? to - from : from - to);
  // Progress is clamped for the position alone; the field keeps its value. The turn is limited by
  // time: half a turn takes 0.18 seconds.
  const Pose pose{from + (to - from) * std::clamp(Progress, 0.0f, 1.0f),
                  RotateTowards(PhysicsObject.Rotation, target, DegreesPerSecond * deltaTime)};
  if (pose != static_cast<const Pose&>(PhysicsObject)) PhysicsObject.MoveTo(pose);
}

void HelicopterSystemState::Add(int carId) {
  const auto empty = std::ranges::find_if(Helicopters, [](const auto& slot) { return !slot; });
  // With every slot taken, the request is dropped without notice.
  if (empty != Helicopters.end()) *empty = HelicopterState{.TargetCarIndex = carId};
}

bool HelicopterSystemState::IsAnyBusy() const {
  return std::ranges::any_of(Helicopters, [](const auto& slot) { return slot.has_value(); });
}

// The pointer leads into the slot itself, so it must not be kept beyond a change to that slot.
const HelicopterState* HelicopterSystemState::CarrierOf(int carId) const {
  for (const auto& slot : Helicopters) {
    if (slot && slot->TargetCarIndex == carId && slot->IsCarrying()) return &*slot;
  }
  return nullptr;
}

}  // namespace Traffic
