#pragma once

#include <string>
#include <vector>

#include "engine/graphics/Painter.h"

namespace Testing {

/// Notes what a frame draws, in a font whose letters are all half as wide as they are large.
class RecordingPainter : public Engine::IPainter {
 public:
  struct Item {
    /// The sprite's path, or the text.
    std::string What;
    Engine::Color Tint;
    /// Of a sprite.
    std::vector<Engine::Vertex> Vertices;
  };

  std::vector<Item> Items;

  void DrawTriangles(const Engine::Sprite& sprite, Engine::Vector2, std::span<const Engine::Vertex> vertices,
                     Engine::Color tint) override {
    Items.push_back({sprite.Path, tint, {vertices.begin(), vertices.end()}});
  }

  float MeasureText(std::string_view text, Engine::Font font) override {
    return static_cast<float>(text.size()) * font.Size / 2;
  }

  void DrawText(std::string_view text, Engine::Font, float thickening, const Engine::Affine&,
                Engine::Color color) override {
    if (thickening == 0) Items.push_back({std::string(text), color, {}});
  }
};

}  // namespace Testing
