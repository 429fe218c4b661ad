#include "Runtime/Core/Account/EngineBinding/GUISizer.h"

#include <algorithm>

namespace Corvana::Platform {

void GUISizer::BeginGUI(Base::Vector2 screenSize) {
  stack.push_back(current);
  const float scale = std::min(screenSize.x / Width, screenSize.y / Height);
  const Base::Vector2 offset = (screenSize - scale * Base::Vector2(Width, Height)) / 2.0f;
  current = {current.Scale * scale, current.Offset + current.Scale * offset};
}

void GUISizer::EndGUI() {
  if (stack.empty()) return;
  current = stack.back();
  stack.pop_back();
}

}  // namespace Corvana::Platform
