#include "game/board/Helicopter.h"

#include <algorithm>

#include "game/board/BoardArt.h"

namespace Traffic {

using namespace Engine;

namespace {

constexpr Vector2 CraftSize{3};
constexpr float RotorDegreesPerSecond = 3600;
// The far point can lie on the screen, so a flight fades in and out over this share of it.
constexpr float FadeShare = 0.04f;

}  // namespace

void Helicopter::OnCreate() {
  craft = &Object().AddChild("Craft");
  craft->SetActive(false);
  shadow = &AddBoardSprite(*craft, "helicopter_shadow", CraftSize, DrawOrder::HelicopterShadow);
  body = &AddBoardSprite(*craft, "helicopter_body", CraftSize, DrawOrder::Helicopter);
  helices = &AddBoardSprite(*craft, "helicopter_rotor", CraftSize, DrawOrder::Helicopter);
}

void Helicopter::OnFixedUpdate(float /*deltaTime*/) {
  if (!slot || slot->Progress == 0) return pose.reset();
  if (!pose) pose.emplace(slot->Pose);
  pose->Record(slot->Pose);
}

void Helicopter::OnLateUpdate(float deltaTime) {
  craft->SetActive(slot && pose);
  if (!slot || !pose) return;

  const auto [position, rotation] = pose->InThisFrame();
  Object().Local = {position, rotation, Vector3(ScaleAtHeight(position.y))};
  // The flight ends over the vehicle's front cell, but the vehicle hangs by its middle.
  craft->Local.Position.z = board.Cars[slot->TargetCarIndex].Body.ColliderCenter.z;
  shadow->Object().Local.Position = glm::conjugate(rotation) * ShadowOffset * (7 + 4 * position.y);

  Quaternion& rotor = helices->Object().Local.Rotation;
  rotor = glm::normalize(rotor * Base::RotationAbout(Base::UpAxis, RotorDegreesPerSecond * deltaTime));

  const float opacity = std::min(std::min(slot->Progress, 1 - slot->Progress) / FadeShare, 1.0f);
  for (SpriteRenderer* part : {shadow, body, helices}) part->Tint.A = opacity;
}

}  // namespace Traffic
