#pragma once

#include <vector>

#include "base/Geometry.h"

namespace Corvana::Platform {

/// Takes a point of a canvas to the screen: scaled first, then moved.
struct GUITransform {
  float Scale = 1;
  Base::Vector2 Offset{0};
};

/// A virtual canvas that is centred on the screen and scaled to fit it.
class GUISizer {
 public:
  static constexpr float Width = 1024;
  static constexpr float Height = 768;

  // Between the two, Current is the transform of the virtual canvas. Pairs may nest.
  void BeginGUI(Base::Vector2 screenSize);
  void EndGUI();

  [[nodiscard]] const GUITransform& Current() const { return current; }

 private:
  GUITransform current;
  std::vector<GUITransform> stack;
};

}  // namespace Corvana::Platform
