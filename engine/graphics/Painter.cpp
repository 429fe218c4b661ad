/*
 * Turns sprites into triangles for the painter and does the plane mapping they need. Each drawing
 * function pairs points of the area with points of the sprite, maps the former to the screen and
 * submits them in a single DrawTriangles call.
 */
#include "engine/graphics/Painter.h"

#include <numbers>
#include <vector>

namespace Engine {

std::array<Vertex, 6> QuadOf(Rect area, const Affine& toScreen, Rect piece) {
  const auto corner = [&](float x, float y) {
    return Vertex{toScreen.Apply(area.Min + area.Size * Vector2(x, y)), piece.Min + piece.Size * Vector2(x, y)};
  };
  return {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 0), corner(1, 1), corner(0, 1)};
}

Affine Affine::Placing(Vector2 position, float degrees, Vector2 scale) {
  const float cosine = std::cos(glm::radians(degrees));
  const float sine = std::sin(glm::radians(degrees));
  return {Vector2(cosine, sine) * scale.x, Vector2(-sine, cosine) * scale.y, position};
}

Vector2 Affine::Undo(Vector2 point) const {
  const auto cross = [](Vector2 left, Vector2 right) { return left.x * right.y - left.y * right.x; };
  // Cramer's rule: with X (2, 0), Y (0, 4) and no offset, the point (4, 4) gives (16, 8) / 8 = (2,
  // 1).
  return Vector2(cross(point - Origin, Y), cross(X, point - Origin)) / cross(X, Y);
}

void DrawSprite(IPainter& painter, const Sprite& sprite, Rect area, const Affine& toScreen, Color tint) {
  painter.DrawTriangles(sprite, area.Size * toScreen.Scale(), QuadOf(area, toScreen), tint);
}

void DrawSlicedSprite(IPainter& painter, const Sprite& sprite, float corner, Rect area, const Affine& toScreen,
                      Color tint) {
  // Keeps opposite corners from overlapping: in an area 20 wide and 100 high, a corner of 16
  // becomes 10 and the middle column has no width.
  corner = std::min({corner, area.Size.x / 2, area.Size.y / 2});
  const std::array cuts{area.Min, area.Min + corner, area.Max() - corner, area.Max()};

  std::vector<Vertex> vertices;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Vector2 low(cuts[column].x, cuts[row].y);
      const Vector2 high(cuts[column + 1].x, cuts[row + 1].y);
      const auto quad = QuadOf({low, high - low}, toScreen, {Vector2(column, row) / 3.0f, Vector2(1) / 3.0f});
      vertices.insert(vertices.end(), quad.begin(), quad.end());
    }
  }
  // A corner shows a third of the sprite, so the whole would be three corners wide.
  painter.DrawTriangles(sprite, 3 * corner * toScreen.Scale(), vertices, tint);
}

void DrawSpriteSector(IPainter& painter, const Sprite& sprite, float fraction, Rect area, const Affine& toScreen,
                      Color tint) {
  const auto vertex = [&](Vector2 point) { return Vertex{toScreen.Apply(area.Min + area.Size * point), point}; };
  const auto onBorder = [&](float turns) {
    const float angle = 2 * std::numbers::pi_v<float> * turns;
    const Vector2 direction(std::sin(angle), std::cos(angle));
    // Dividing by twice the larger component pushes the direction out to the square's edge: an
    // eighth of a turn, about (0.71, 0.71), becomes (0.5, 0.5) and lands on the corner (1, 1).
    return vertex(0.5f + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y))));
  };

  // Eighths of a turn end exactly on the corners and in the middle of the sides.
  std::vector<Vertex> vertices;
  for (int eighth = 0; eighth < 8; ++eighth) {
    const float from = static_cast<float>(eighth) / 8;
    // A fraction of 0.3 gives two full eighths and one from 0.25 to 0.3; later ones would end
    // before they start and are skipped.
    const float to = std::min(from + 1.0f / 8, fraction);
    if (to > from) vertices.insert(vertices.end(), {vertex(Vector2(0.5f)), onBorder(from), onBorder(to)});
  }
  painter.DrawTriangles(sprite, area.Size * toScreen.Scale(), vertices, tint);
}

}  // namespace Engine
