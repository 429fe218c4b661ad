#pragma once

#include "engine/scene/SceneObject.h"

// The looks of the effects, as object templates. Each plays once, around its object.
namespace Traffic {

void BuildCarExitFX(Engine::SceneObject& effect);
void BuildComboImpactFX(Engine::SceneObject& effect);
void BuildCrashFX(Engine::SceneObject& effect);
void BuildPedestrianHitFX(Engine::SceneObject& effect);

// These two cover the screen of a camera whose orthographic size is 1.
void BuildFreezeFX(Engine::SceneObject& effect);
void BuildWinFX(Engine::SceneObject& effect);

}  // namespace Traffic
