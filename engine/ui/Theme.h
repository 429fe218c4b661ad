#pragma once

#include "engine/graphics/TextLayout.h"

// The colours and lettering that go with the art; see docs/art.md.
namespace Engine::Theme {

inline constexpr Color Ink = Color::Hex(0x27335C);
inline constexpr Color Cream = Color::Hex(0xFFF8E7);
inline constexpr Color Dimming = Color::Hex(0x141C3A).Faded(0.7f);

// Each field named, since an app's own warnings may ask for every field of an initialiser.

/// For text on pictures and buttons.
[[nodiscard]] constexpr TextStyle Outlined(float size) {
  return {.Size = size, .Weight = FontWeight::Bold, .Alignment = TextAlignment::Center, .Fill = White, .Outline = Ink};
}

/// For text on cream.
[[nodiscard]] constexpr TextStyle Inked(float size) {
  return {.Size = size,
          .Weight = FontWeight::Bold,
          .Alignment = TextAlignment::Center,
          .Fill = Ink,
          .Outline = std::nullopt};
}

}  // namespace Engine::Theme
