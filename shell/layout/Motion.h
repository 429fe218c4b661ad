#pragma once

#include "engine/scene/SceneObject.h"

// Movement that is only for the eye: nothing waits for it. Each takes a rectangle of the UI.
namespace UI {

void Spin(Engine::SceneObject& object, Engine::Seconds turn);

/// Back and forth by that much.
void Sway(Engine::SceneObject& object, Engine::Vector2 reach, Engine::Seconds period);
void Rock(Engine::SceneObject& object, float degrees, Engine::Seconds period);
void Pulse(Engine::SceneObject& object, float growth, Engine::Seconds period);

/// Springs to its size whenever it is shown.
void PopIn(Engine::SceneObject& object);

}  // namespace UI
