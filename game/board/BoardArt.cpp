/*
 * Turns a picture's name into its asset path, and hangs a child that draws it below a parent
 * object.
 */
#include "game/board/BoardArt.h"

#include <fmt/core.h>

namespace Traffic {

using namespace Engine;

Sprite BoardSprite(std::string_view name) { return {fmt::format("art/board/{}.svg", name)}; }

SpriteRenderer& AddBoardSprite(SceneObject& parent, std::string_view name, Vector2 size, int order) {
  return parent.AddChild(std::string(name)).Add<SpriteRenderer>(BoardSprite(name), size, order);
}

}  // namespace Traffic
