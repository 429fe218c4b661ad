#pragma once

#include "engine/graphics/Camera.h"

namespace Traffic::ScreenUtils {

/// The nearest world point that the camera shows. The margin on each side is a fraction of the screen's size.
[[nodiscard]] Base::Vector3 GetNearestPointInsideScreen(const Engine::Camera& camera, Base::Vector3 point,
                                                        float margin = 0.1f);

}  // namespace Traffic::ScreenUtils
