/*
 * Shows the state of level editing in the scene: the selector passes the chosen tool to its
 * buttons, which show it by their size, and a separate marker follows the pointer over colliders.
 */
#include "game/tools/LevelEditorTools.h"

#include <limits>

#include "engine/graphics/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Input.h"
#include "game/board/BoardArt.h"

namespace Traffic {

using namespace Engine;

void ToolButton::Toggle(Tool currentTool) {
  // Set outright, not multiplied, so repeated clicks don't add up: with PutCar chosen, its button
  // has 1.05 and the others 0.95, and None brings them back to 1.
  Object().Local.Scale = Vector3(currentTool == Tool::None ? 1 : currentTool == tool ? 1.05f : 0.95f);
}

void ToolSelector::ClickedTool(int index) {
  // The index is the enumerator's position, so 2 is PutStreet; reordering Tool changes what the
  // callers' numbers mean.
  SelectedTool = static_cast<Tool>(index);
  for (ToolButton* button : buttons) button->Toggle(SelectedTool);
}

void ClickIdentifier::OnCreate() {
  constexpr float Radius = 0.1f;
  marker = &Object().AddChild("Marker");
  marker->Add<SpriteRenderer>(Sprite{"art/ui/circle.svg"}, Vector2(2 * Radius), DrawOrder::Effect);
}

void ClickIdentifier::OnLateUpdate(float /*deltaTime*/) {
  const Camera* const camera = Camera::Main();
  if (!camera) return marker->SetActive(false);

  const Ray ray = camera->View().RayThrough(Input::Current().PointerPosition());
  const std::vector<RayHit> hits = CastRay(ray, std::numeric_limits<float>::infinity());
  marker->SetActive(!hits.empty());
  if (!hits.empty()) marker->SetPosition(ray.At(hits.front().Distance));
}

}  // namespace Traffic
