#pragma once

#include "engine/graphics/TextLayout.h"

// The colours and lettering that go with the art; see docs/art.md.
namespace Engine::Theme {

inline constexpr Color Ink = Color::Hex(0x27335C);
inline constexpr Color Cream = Color::Hex(0xFFF8E7);
inline constexpr Color Dimming = Color::Hex(0x141C3A).Faded(0.7f);

/// For text on pictures and buttons.
[[nodiscard]] constexpr TextStyle Outlined(float size) { return {.Size = size, .Outline = Ink}; }

/// For text on cream.
[[nodiscard]] constexpr TextStyle Inked(float size) { return {.Size = size, .Fill = Ink}; }

}  // namespace Engine::Theme
