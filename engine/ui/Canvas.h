#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine {

/// A sorting layer for the graphics on and below its object. Higher orders are drawn later and take the pointer first;
/// within one order the scene tree decides. All canvases cover the world.
class Canvas : public Component {
 public:
  explicit Canvas(int sortingOrder = 0) : SortingOrder(sortingOrder) {}

  int SortingOrder;

  /// No other canvas lies above it in the tree.
  [[nodiscard]] bool IsRoot() const;
};

/// Fades the graphics on and below its object.
class CanvasGroup : public Component {
 public:
  float Alpha = 1;
};

/// Something in a canvas that fills its object's rectangle.
class Graphic : public Component {
 public:
  /// The topmost graphic that takes the pointer gets it, and hides it from everything beneath, the board included.
  bool TakesPointer = false;

  /// The RectTransform of its object, which it needs.
  [[nodiscard]] RectTransform& Rectangle() const;

  virtual void Draw(IPainter& /*painter*/, const Frame& /*frame*/, float /*opacity*/) {}

  virtual void OnPointerDown() {}
  /// Follows OnPointerDown wherever the pointer is released; OnPointerClick follows when that is over this graphic.
  virtual void OnPointerUp() {}
  virtual void OnPointerClick() {}
};

void DrawCanvases(IPainter& painter);

/// The graphic that takes the pointer at that point, if any.
[[nodiscard]] Graphic* GraphicAt(Vector2 screenPoint);

}  // namespace Engine
