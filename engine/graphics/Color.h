/*
 * Represents colours as four floats that default to opaque white.
 */
#pragma once

#include <cstdint>

namespace Engine {

/// Components from 0 to 1, not premultiplied.
struct Color {
  float R = 1;
  float G = 1;
  float B = 1;
  float A = 1;

  [[nodiscard]] static constexpr Color FromBytes(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    // Dividing by 255 rather than 256 makes a full byte exactly 1.
    const auto fraction = [](std::uint8_t byte) { return static_cast<float>(byte) / 255; };
    return {fraction(red), fraction(green), fraction(blue)};
  }

  /// From 0xRRGGBB.
  [[nodiscard]] static constexpr Color Hex(std::uint32_t rgb) {
    // 0xFF8000 splits into 255, 128 and 0, giving about (1, 0.502, 0). Bits above the lowest 24
    // are ignored, and alpha stays 1.
    return FromBytes((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
  }

  /// With its alpha multiplied.
  [[nodiscard]] constexpr Color Faded(float opacity) const { return {R, G, B, A * opacity}; }

  bool operator==(const Color&) const = default;
};

inline constexpr Color White{1, 1, 1};
inline constexpr Color Black{0, 0, 0};
inline constexpr Color Red{1, 0, 0};

}  // namespace Engine
