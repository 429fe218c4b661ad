/*
 * Builds the parts of a traffic light once, and then sets them each frame from the light's entry
 * in the game state. The stop line hangs from the light's own object, while the lamps, ice and
 * countdown hang from the model, so the post can be moved and kept upright without touching the
 * line. The model exists only once OnCreate has run, so turning or offsetting the light has to
 * wait for that.
 */
#include "game/board/TrafficLight.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/physics/BoxCollider.h"
#include "engine/ui/Theme.h"
#include "game/board/BoardArt.h"
#include "game/physics/Rotations.h"

namespace Traffic {

using namespace Engine;

namespace {

constexpr Color RedLamp = Color::Hex(0xFF4545);
constexpr Color GreenLamp = Color::Hex(0x3DF060);
constexpr Vector2 HousingSize{0.8f};
constexpr Vector2 BadgeSize{0.5f};
constexpr Vector3 BadgeOffset{0, 0, 0.58f};

}  // namespace

void TrafficLight::Rotate(int degrees) {
  if (degrees % 90 != 0) {
    throw std::invalid_argument(fmt::format(
        "Rotating the traffic light by {} degrees is not supported. Only degrees divisible by 90 are supported.",
        degrees));
  }
  if (degrees == 180) OffsetBelow();
  Object().Local.Rotation = Heading(degrees);
  // The order matters: turning the parent swings the post round with it, and this then sets the
  // picture upright while its place stays turned.
  model->SetRotation(Base::NoRotation);
}

// It adds to the present position, so a small light goes from 0.7 to 1.15, and a second call would
// move it on again.
void TrafficLight::OffsetBelow() { model->Local.Position.z += 0.45f; }

void TrafficLight::OnCreate() {
  // The box holds half sizes, hence the doubling, and its centre is made relative to the light's
  // place.
  Object().Add<BoxCollider>(light.Box.Center - light.Place.Position(), light.Box.Extents * 2.0f);
  stopLine = &AddBoardSprite(Object(), "stop_line", Vector2(1), DrawOrder::StopLine);
  stopLine->Object().Local.Rotation = Heading(90);
  AddPost();
}

void TrafficLight::AddPost() {
  const bool isSmall = light.Size == TrafficLightSize::Small;
  model = &Object().AddChild("Model");
  model->Local = {.Position = {0, 0, isSmall ? 0.7f : 0.9f}, .Scale = Vector3(isSmall ? 0.9f : 1)};

  AddBoardSprite(*model, "light_housing", HousingSize, DrawOrder::Fixture);
  redLight = &AddBoardSprite(*model, "light_red", HousingSize, DrawOrder::Fixture).Object();
  greenLight = &AddBoardSprite(*model, "light_green", HousingSize, DrawOrder::Fixture).Object();
  frozenLayer = &AddBoardSprite(*model, "ice_layer", Vector2(1), DrawOrder::Ice).Object();

  SceneObject& badge = AddBoardSprite(*model, "light_badge", BadgeSize, DrawOrder::Fixture).Object();
  badge.Local.Position = BadgeOffset;
  countDownText = &badge.Add<TextRenderer>(Theme::Inked(0.36f), BadgeSize, DrawOrder::Fixture);
}

void TrafficLight::OnLateUpdate(float /*deltaTime*/) {
  const auto [isOpen, remainingTime] = State();
  redLight->SetActive(!isOpen);
  greenLight->SetActive(isOpen);
  stopLine->Tint = isOpen ? GreenLamp : RedLamp;
  // Rounded up, so 2.1 seconds left reads as 3, and 0 appears only when the time has run out.
  countDownText->Content = std::to_string(static_cast<int>(std::ceil(remainingTime)));

  const bool isFrozen = gameState.FreezeObstacles.IsActive();
  ToggleFrozenLayer(isFrozen);
  // The text shares its object with the badge, so both vanish under the ice.
  countDownText->Object().SetActive(!isFrozen);
}

}  // namespace Traffic
