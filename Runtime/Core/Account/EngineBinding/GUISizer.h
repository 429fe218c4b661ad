#pragma once

#include <algorithm>

#include "base/Geometry.h"

// A virtual canvas that is centred on the screen and scaled to fit it.
namespace Corvana::Platform::GUISizer {

inline constexpr float Width = 1024;
inline constexpr float Height = 768;

[[nodiscard]] inline float ScaleFor(Base::Vector2 screenSize) {
  return std::min(screenSize.x / Width, screenSize.y / Height);
}

}  // namespace Corvana::Platform::GUISizer
