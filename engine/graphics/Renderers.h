#pragma once

#include <string>
#include <utility>

#include "engine/graphics/TextLayout.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Something that the camera draws flat in its object's x–z plane, with its top towards the object's forward.
class Renderer : public Component {
 public:
  /// Higher orders cover lower ones, whatever their height; equal ones follow the scene tree.
  int Order;

  virtual void Draw(IPainter& painter, const Affine& toScreen) = 0;

 protected:
  explicit Renderer(int order) : Order(order) {}
};

/// A sprite centred on its object, of a size in world units.
class SpriteRenderer : public Renderer {
 public:
  SpriteRenderer(Sprite picture, Vector2 size, int order) : Renderer(order), Picture(std::move(picture)), Size(size) {}

  Sprite Picture;
  Vector2 Size;
  Color Tint = White;

  void Draw(IPainter& painter, const Affine& toScreen) override;
};

/// Text in a box centred on its object. The box and the style's size are in world units.
class TextRenderer : public Renderer {
 public:
  TextRenderer(const TextStyle& style, Vector2 size, int order) : Renderer(order), Style(style), Size(size) {}

  std::string Content;
  TextStyle Style;
  Vector2 Size;

  void Draw(IPainter& painter, const Affine& toScreen) override;

 private:
  TextLayout layout;
};

}  // namespace Engine
