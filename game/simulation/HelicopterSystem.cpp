/*
 * Flies each occupied helicopter slot along a single progress value from 0 to 1: it approaches a
 * spot beside its vehicle, descends onto it, then lifts it away to the point it came from. On
 * arrival the slot is emptied and the handler is told which vehicle is gone.
 */
#include "game/simulation/HelicopterSystem.h"

#include "game/physics/Easing.h"
#include "game/physics/Rotations.h"

namespace Traffic {
namespace {

constexpr float FarDistance = 15;
constexpr float FarHeight = 4;
// The rectangle from the origin in which boards lie.
constexpr Base::Vector2 MapSize{12, 25};
constexpr float HoverOffset = 0.3f;
// -10 degrees about the forward axis.
constexpr Base::Quaternion Bank{0.9961947f, 0, 0, -0.08715574f};

Pose Between(const Pose& from, const Pose& to, float fraction) {
  fraction = std::clamp(fraction, 0.0f, 1.0f);
  return {from.Position + (to.Position - from.Position) * fraction, Lerp(from.Rotation, to.Rotation, fraction)};
}

// The pose before the lift, in two legs. At progress 0.2 the helicopter is halfway (0.2 / 0.4) to
// the hovering pose; from 0.4 to 0.6 it sinks from there onto the vehicle. Both legs meet at the
// hovering pose, so there is no jump.
Pose OnTheWayTo(const PhysicsObject& car, const HelicopterState& helicopter) {
  const Pose hovering{car.Position + car.Right() * HoverOffset, car.Rotation * Bank};
  if (helicopter.Progress <= HelicopterState::ApproachEnd) {
    return Between({helicopter.InitialPosition}, hovering, helicopter.Progress / HelicopterState::ApproachEnd);
  }
  return Between(hovering, car,
                 Map(helicopter.Progress, HelicopterState::ApproachEnd, HelicopterState::DescentEnd, 0, 1));
}

}  // namespace

void HelicopterSystem::Tick(float deltaTime) {
  for (std::optional<HelicopterState>& slot : gameState.Helicopter.Helicopters) {
    if (!slot) continue;
    // Progress 0 marks a flight that has not begun. The next line raises it, so the far point is
    // drawn once and kept for the way back.
    if (slot->Progress == 0) slot->InitialPosition = GetRandomPointOutsideOfMap();
    slot->Progress = std::min(slot->Progress + HelicopterState::Speed * deltaTime, 1.0f);

    // Copied out because the reset below destroys the slot's contents, and the handler still needs
    // the index.
    const int car = slot->TargetCarIndex;
    if (slot->Progress >= 1) {
      slot.reset();
      onCarPickedUpByHelicopter(car);
    } else if (slot->IsCarrying()) {
      Carry(*slot);
    } else {
      slot->Pose = OnTheWayTo(gameState.Cars.at(car).PhysicsObject, *slot);
    }
  }
}

Base::Vector3 HelicopterSystem::GetRandomPointOutsideOfMap() const {
  const Base::Vector2 random = randomPointInUnitCircle();
  // A point at the very centre has no direction and cannot be scaled to the far distance, so a
  // fixed one replaces it.
  const float length = glm::length(random);
  Base::Vector2 point = length > 0 ? random * (FarDistance / length) : Base::Vector2{-FarDistance, 0};
  // The circle is centred on the origin, a corner of the map, so part of it crosses the map. For
  // example (9, 12) is 15 away yet lies inside 12 by 25, and is pushed out to (9, 25).
  if (point.x > 0 && point.x < MapSize.x && point.y > 0 && point.y < MapSize.y) point.y = MapSize.y;
  return {point.x, FarHeight, point.y};
}

void HelicopterSystem::Carry(HelicopterState& helicopter) {
  const int car = helicopter.TargetCarIndex;
  const float away = InOutCubic(Map(helicopter.Progress, HelicopterState::HoldEnd, 1, 0, 1));
  // Starts from the board's pose, which stays fixed, as the pose in the state is overwritten below
  // at each step. Up to progress 0.8 the fraction stays at 0, so the vehicle is held in place
  // before it leaves.
  helicopter.Pose = Between(board.Cars[car].Body, {helicopter.InitialPosition}, away);
  gameState.IsHighlighted[car] = false;

  // The bounds stay behind: others still meet the vehicle where it stood.
  PhysicsObject& body = gameState.Cars[car].PhysicsObject;
  body.Position = helicopter.Pose.Position;
  body.Rotation = helicopter.Pose.Rotation;
}

}  // namespace Traffic
