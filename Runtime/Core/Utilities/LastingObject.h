#pragma once

#include <string>
#include <string_view>

#include "engine/scene/World.h"

namespace Corvana::Platform {

/// A new scene object that outlasts every scene and every build of the SDK.
[[nodiscard]] inline Engine::SceneObject& AddLastingObject(std::string_view name) {
  Engine::World& world = Engine::World::Current();
  Engine::SceneObject& object = world.ActiveScene().AddChild(std::string(name));
  world.KeepAcrossScenes(object);
  return object;
}

}  // namespace Corvana::Platform
