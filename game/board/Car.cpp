/*
 * Draws one vehicle from the simulation's state, which it reads but does not change. Fixed updates
 * record the stepped pose, and each late update places the object at the smoothed pose between
 * steps, then refreshes glow, arrow and animations. Once a helicopter carries the vehicle, the
 * pose comes from the helicopter instead.
 */
#include "game/board/Car.h"

#include <array>
#include <cmath>
#include <utility>

#include <fmt/core.h>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/Assets.h"
#include "game/board/BoardArt.h"

namespace Traffic {

using namespace Engine;

namespace {

constexpr std::array CarPictures{"car_red", "car_blue", "car_yellow", "car_purple", "car_green", "car_pink"};
constexpr std::array BusPictures{"bus_orange", "bus_teal"};

// Short of the cell's border, so that the vehicle is not found on the next cell.
constexpr float ColliderInset = 0.02f;
// Added to the whole size, so the glow reaches a quarter of a cell past each side.
constexpr float GlowMargin = 0.5f;
constexpr Vector3 ArrowOnCar{0, 0, -13 / 128.0f};

}  // namespace

// Registering and loading both go through this path, so the two cannot drift apart.
std::string Car::ActionIndicatorPath(MovementType movementType) {
  return fmt::format("Traffic/Gameplay/Cars/ActionIndicator/{}", Base::EnumName(movementType));
}

void Car::RegisterActionIndicators() {
  for (const auto& [movementType, name] : NamesOf(MovementType())) {
    const Sprite arrow = BoardSprite(fmt::format("arrows/{}", name));
    // The builder runs later, at each instantiation, so it holds its own copy of the sprite.
    Assets::Current().Add<Template>(ActionIndicatorPath(movementType), [arrow](SceneObject& indicator) {
      indicator.Add<SpriteRenderer>(arrow, Vector2(1), DrawOrder::Arrow);
    });
  }
}

// The remainder keeps any index in range: index 7 gives car 1, "car_blue", or bus 1, "bus_teal".
Sprite Car::Picture() const {
  return BoardSprite(car.Data.CarType == CarType::Bus ? BusPictures[LevelDataIndex % BusPictures.size()]
                                                      : CarPictures[LevelDataIndex % CarPictures.size()]);
}

void Car::OnCreate() {
  const bool isBus = car.Data.CarType == CarType::Bus;
  Object().Name = car.Name;
  Object().Add<BoxCollider>(Middle() + Base::UpAxis / 2.0f, Vector3(Size().x, 1, Size().y) - ColliderInset);

  SceneObject& middle = Object().AddChild("Middle");
  middle.Local.Position = Middle();
  SceneObject& animated = middle.AddChild("Body");
  carAnimation = &animated.Add<CarAnimation>();
  body = &animated.Add<SpriteRenderer>(Picture(), Size(), DrawOrder::Vehicle);
  shadow = &AddBoardSprite(animated, isBus ? "bus_shadow" : "car_shadow", Size(), DrawOrder::Shadow);
  highlight = &AddBoardSprite(animated, isBus ? "bus_glow" : "car_glow", Size() + GlowMargin, DrawOrder::Glow);
  highlight->Object().SetActive(false);
  actionSlot = &animated.AddChild("ActionSlot");
  if (!isBus) actionSlot->Local.Position = ArrowOnCar;
}

// A vehicle that a rewind brings back has missed the steps in between.
void Car::OnEnable() {
  // Starts a fresh history, so that the vehicle does not glide in from where it was before it was
  // disabled.
  pose = SmoothedPose(SteppedPose());
  FollowPose();
}

void Car::OnStart() {
  if (const auto* indicator = Assets::Current().Load<Template>(ActionIndicatorPath(car.Data.MovementType))) {
    actionSlot->Instantiate("Indicator", *indicator);
  }
}

void Car::OnFixedUpdate(float /*deltaTime*/) { pose.Record(SteppedPose()); }

void Car::OnLateUpdate(float /*deltaTime*/) {
  // Comes first because it sets the flag that both the pose and the arrow below depend on.
  if (gameState.Helicopter.CarrierOf(LevelDataIndex)) CheckRenderersToBePulled();
  FollowPose();
  ShowHighlight();
  actionSlot->SetActive(!isActionSlotDisabledManually && !SimulationState().HasCompletedItsAction);
  PlayAnimations();
}

// A rewind puts a hanging vehicle's state back on the ground, but not its helicopter.
const Pose& Car::SteppedPose() const {
  const HelicopterState* const carrier =
      isActionSlotDisabledManually ? gameState.Helicopter.CarrierOf(LevelDataIndex) : nullptr;
  return carrier ? carrier->Pose : SimulationState().PhysicsObject;
}

void Car::FollowPose() {
  const auto [position, rotation] = pose.InThisFrame();
  Object().Local = {position, rotation, Vector3(ScaleAtHeight(position.y))};
  // The shadow is a descendant of the turned vehicle, so the inverse rotation keeps it falling the
  // same way on the board. Its distance grows with height: at 0.5 it is three times the offset,
  // before the object's own scale.
  shadow->Object().Local.Position = glm::conjugate(rotation) * ShadowOffset * (1 + 4 * position.y);
}

void Car::ShowHighlight() {
  highlight->Object().SetActive(IsHighlighted());
  if (!IsHighlighted()) return;
  // One pulse takes about a second (2π / 6). The opacity swings between 0.7 and 1, and the size
  // grows by up to 0.16.
  const auto pulse = static_cast<float>(std::sin(Time::Current().Now().count() * 6));
  highlight->Tint.A = 0.85f + 0.15f * pulse;
  highlight->Size = Size() + GlowMargin + 0.08f * (1 + pulse);
}

void Car::PlayAnimations() {
  const bool isMoving = SimulationState().IsMoving;
  // The exchange stands first so that it runs in every frame; the animation plays only when
  // standing turns into moving.
  if (!std::exchange(wasMoving, isMoving) && isMoving) carAnimation->PlayMovingAnimation();
  // Reading a collision flag also clears it, so each collision plays once. The arrow is shown
  // after OnLateUpdate has decided on it, which overrules that choice for this frame.
  if (std::exchange(CollidedWithCarActive, false)) {
    actionSlot->SetActive(true);
    carAnimation->PlayActiveCollisionAnimation();
  }
  if (std::exchange(CollidedWithCarPassive, false)) carAnimation->PlayPassiveBackCollisionAnimation();
}

void Car::CheckRenderersToBePulled() {
  isActionSlotDisabledManually = true;
  // Lifts the body above ice and the helicopter's shadow, but keeps it below the helicopter.
  body->Order = DrawOrder::HangingVehicle;
}

}  // namespace Traffic
