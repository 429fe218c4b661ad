#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

// Lifts an object above a tutorial's dimming, for the eye and for the pointer.
namespace UI::UIHighlight {

inline constexpr int SortingOrder = 11;

inline void Apply(Engine::SceneObject& target) {
  if (!target.Get<Engine::Canvas>()) target.Add<Engine::Canvas>(SortingOrder);
}

inline void Remove(Engine::SceneObject& target) {
  if (auto* canvas = target.Get<Engine::Canvas>()) canvas->Destroy();
}

}  // namespace UI::UIHighlight
