#pragma once

#include <string_view>

#include "engine/graphics/Renderers.h"
#include "engine/scene/SceneObject.h"

// What the things on the board share to draw themselves; see docs/art.md.
namespace Traffic {

/// From the ground up.
namespace DrawOrder {
enum : int {
  Ground,
  StopLine,
  Shadow,
  Glow,
  Vehicle,
  Arrow,
  Fixture,
  Ice,
  HelicopterShadow,
  HangingVehicle,
  Helicopter,
  Effect
};
}  // namespace DrawOrder

/// Where the sun puts the shadow of something on the ground.
inline constexpr Base::Vector3 ShadowOffset{5 / 128.0f, 0, -8 / 128.0f};

/// The picture "art/board/<name>.svg".
[[nodiscard]] Engine::Sprite BoardSprite(std::string_view name);

/// Adds a child of that name that shows the board's picture of that name. The size is in cells.
Engine::SpriteRenderer& AddBoardSprite(Engine::SceneObject& parent, std::string_view name, Base::Vector2 size,
                                       int order);

/// The camera has no perspective, so height shows as size.
[[nodiscard]] constexpr float ScaleAtHeight(float height) { return 1 + 0.1f * height; }

}  // namespace Traffic
