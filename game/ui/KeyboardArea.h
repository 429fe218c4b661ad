#pragma once

#include "engine/ui/Layout.h"

namespace Traffic {

namespace KeyboardAreaUtils {

/// In pixels; 0 when no keyboard is shown, or when the Java side can't tell.
[[nodiscard]] float GetScreenKeyboardHeight();
[[nodiscard]] float ConvertHeightFromScreenToCanvasSpace(float heightInScreenSpace, float canvasHeight);

}  // namespace KeyboardAreaUtils

/// Keeps the bottom of its rectangle above the on-screen keyboard, and at least `staticBottomOffset` up.
class KeyboardArea : public Engine::LayoutController {
 public:
  explicit KeyboardArea(float staticBottomOffset = 0) : staticBottomOffset(staticBottomOffset) {}

 private:
  void OnUpdate(float deltaTime) override;
  void LayOutVertically() override;

  float staticBottomOffset;
  float lastKeyboardScreenHeight = 0;
};

}  // namespace Traffic
