#pragma once

#include "engine/Ambient.h"
#include "engine/scene/Transform.h"

namespace Engine {

/// The screen of the phone that the game is laid out for, with its origin at the bottom left. Its pixels are also the
/// units of every canvas. A window shows it scaled, so nothing in a scene depends on the window's size.
class Screen : public Ambient<Screen> {
 public:
  static constexpr Vector2 PhoneSize{1125, 2436};

  Vector2 Size = PhoneSize;
  /// What no notch or rounded corner covers.
  Rect SafeArea{.Size = PhoneSize};
  float Dpi = 458;
  bool KeepAwake = false;
  /// The on-screen keyboard comes without the line above it that shows what is typed.
  bool HidesInputLine = false;
};

}  // namespace Engine
