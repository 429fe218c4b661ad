/*
 * Pulls a world point into the camera's picture by clamping it in screen space.
 */
#include "game/ui/ScreenUtils.h"

#include "engine/graphics/Screen.h"

namespace Traffic::ScreenUtils {

using namespace Engine;

Vector3 GetNearestPointInsideScreen(const Camera& camera, Vector3 point, float margin) {
  const Projection view = camera.View();
  const Vector2 size = Screen::Current().Size;
  const Vector3 seen = view.WorldToScreen(point);
  // The depth is kept for the way back. A margin of 0.1 on 1000 pixels allows 100 to 900; above
  // 0.5 the limits would cross.
  return view.ScreenToWorld({glm::clamp(Vector2(seen), size * margin, size * (1 - margin)), seen.z});
}

}  // namespace Traffic::ScreenUtils
