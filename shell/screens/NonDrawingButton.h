#pragma once

#include "engine/ui/Theme.h"
#include "engine/ui/Widgets.h"

namespace UI {

/// What every tap goes through.
using NonDrawingButton = Engine::Button;

/// The button that the label is written on.
[[nodiscard]] inline NonDrawingButton& ButtonOf(const Engine::Text& label) {
  return *label.Object().GetInParents<NonDrawingButton>();
}

/// A button that the player lacks the coins or lives for has a red label, and can't be pressed.
inline void SetAffordable(Engine::Text& label, bool isAffordable) {
  label.Style.Fill = isAffordable ? Engine::White : Engine::Red;
  // Red is hard to read inside a dark outline.
  label.Style.Outline = isAffordable ? Engine::Theme::Ink : Engine::White;
  ButtonOf(label).IsInteractable = isAffordable;
}

}  // namespace UI
