#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "engine/graphics/Color.h"
#include "engine/scene/Transform.h"

namespace Engine {

/// A picture, by the path of its SVG file in the assets folder. Without a path it is plain white.
struct Sprite {
  std::string Path;

  bool operator==(const Sprite&) const = default;
};

/// Maps one plane onto another.
struct Affine {
  Vector2 X{1, 0};
  Vector2 Y{0, 1};
  Vector2 Origin{0};

  /// Scales, turns counter-clockwise, then moves.
  [[nodiscard]] static Affine Placing(Vector2 position, float degrees = 0, Vector2 scale = Vector2(1));

  [[nodiscard]] Vector2 Apply(Vector2 point) const { return Origin + X * point.x + Y * point.y; }
  [[nodiscard]] Affine Apply(const Affine& inner) const {
    return {X * inner.X.x + Y * inner.X.y, X * inner.Y.x + Y * inner.Y.y, Apply(inner.Origin)};
  }

  /// Not finite for a map that flattens the plane.
  [[nodiscard]] Vector2 Undo(Vector2 point) const;
  [[nodiscard]] Vector2 Scale() const { return {glm::length(X), glm::length(Y)}; }
};

struct Vertex {
  /// On the screen.
  Vector2 Position;
  /// From (0, 0) at the sprite's bottom left to (1, 1) at its top right.
  Vector2 SpritePoint;
};

enum class FontWeight { Medium, Bold };

struct Font {
  float Size = 48;
  FontWeight Weight = FontWeight::Bold;

  bool operator==(const Font&) const = default;
};

/// What a frame is drawn with, back to front.
class IPainter {
 public:
  virtual ~IPainter() = default;

  /// `fullSize` is how large the whole sprite would be on the screen, which decides how finely it is rasterised.
  virtual void DrawTriangles(const Sprite& sprite, Vector2 fullSize, std::span<const Vertex> vertices, Color tint) = 0;

  [[nodiscard]] virtual float MeasureText(std::string_view text, Font font) = 0;

  /// One line that starts on the baseline at the origin; `thickening` widens its letters on every side.
  virtual void DrawText(std::string_view text, Font font, float thickening, const Affine& toScreen, Color color) = 0;
};

/// The two triangles that show a piece of a sprite in the area.
[[nodiscard]] std::array<Vertex, 6> QuadOf(Rect area, const Affine& toScreen, Rect piece = {.Size = Vector2(1)});

/// The whole sprite, stretched over the area.
void DrawSprite(IPainter& painter, const Sprite& sprite, Rect area, const Affine& toScreen, Color tint);

/// A square sprite cut in thirds, whose corners are drawn `corner` units large while the rest stretches.
void DrawSlicedSprite(IPainter& painter, const Sprite& sprite, float corner, Rect area, const Affine& toScreen,
                      Color tint);

/// That fraction of the sprite which a clock's hand sweeps from twelve o'clock.
void DrawSpriteSector(IPainter& painter, const Sprite& sprite, float fraction, Rect area, const Affine& toScreen,
                      Color tint);

}  // namespace Engine
