/*
 * Copies the simulated pose to the object while the pedestrian is active or the game rewinds, and
 * otherwise leaves the object to its rigid body. Either way a fixed step records the resulting
 * pose, and a frame places the figure between the last two.
 */
#include "game/board/Pedestrian.h"

#include <array>
#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "game/board/BoardArt.h"

namespace Traffic {

using namespace Engine;

namespace {

constexpr std::array Pictures{"pedestrian_1", "pedestrian_2", "pedestrian_3"};
constexpr float FigureSize = 0.9f;
constexpr float AnimationAmplitude = 0.07f;
constexpr float AnimationFrequency = 10;

}  // namespace

void Pedestrian::Throw(Vector3 impulse) {
  // This lasts only if the state is no longer active; otherwise the next fixed step makes the body
  // kinematic again.
  rigidBody.SetKinematic(false);
  rigidBody.AddImpulse(impulse);
}

void Pedestrian::OnCreate() {
  const PhysicsObject& body = SimulationState().PhysicsObject;
  Object().Add<BoxCollider>(body.ColliderCenter, body.ColliderSize);
  pose = SmoothedPose(body);
  // The pictures repeat by index: pedestrian 4 gets "pedestrian_2".
  figure =
      &AddBoardSprite(Object(), Pictures[LevelDataIndex % Pictures.size()], Vector2(FigureSize), DrawOrder::Fixture)
           .Object();
  frozenLayer = &AddBoardSprite(Object(), "ice_layer", Vector2(1), DrawOrder::Ice).Object();
  ToggleFrozenLayer(false);
}

void Pedestrian::OnFixedUpdate(float /*deltaTime*/) {
  const PedestrianSimulationState& state = SimulationState();
  if (state.IsActive || gameState.Phase == GamePhase::Rewinding) {
    rigidBody.SetKinematic(true);
    Object().Local = {state.PhysicsObject.Position, state.PhysicsObject.Rotation};
  }
  // Recorded after the copy above, so that the figure doesn't lag a step behind the state.
  pose.Record(BodyPose());
}

void Pedestrian::OnLateUpdate(float /*deltaTime*/) {
  const auto [position, rotation] = pose.InThisFrame();
  figure->SetPosition(position);
  figure->SetRotation(rotation);
  figure->Local.Scale = BobbingScale();
  ToggleFrozenLayer(gameState.FreezeObstacles.IsActive());
  // Keeps the ice unturned, however the body lies.
  frozenLayer->SetRotation(Base::NoRotation);
}

// Only the figure bobs, so that the engine's clock decides no outcome. Mirroring it takes a step.
Vector3 Pedestrian::BobbingScale() const {
  const PedestrianSimulationState& state = SimulationState();
  if (!state.IsActive || gameState.FreezeObstacles.IsActive() || gameState.Phase != GamePhase::Moving) {
    return Vector3(1);
  }

  // The size swings between 0.93 and 1.07. At an angle of 2, sin(4) is negative, so a walking
  // figure is mirrored; one that waits bobs but never flips.
  const double angle = Time::Current().Now().count() * AnimationFrequency * PedestrianSimulationState::Speed;
  const float size = 1 + AnimationAmplitude * static_cast<float>(std::sin(angle));
  const bool isMirrored = state.CurrentWaitingTime <= 0 && std::sin(2 * angle) < 0;
  return {isMirrored ? -size : size, 1, size};
}

}  // namespace Traffic
