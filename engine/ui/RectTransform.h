#pragma once

#include "engine/graphics/Painter.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Points of a rectangle, as fractions of its size.
namespace Anchor {
inline constexpr Vector2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vector2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vector2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace Anchor

/// Where a rectangle lies in its parent's. The two anchors span a box in the parent; the rectangle is larger than that
/// box by SizeDelta, and its pivot lies AnchoredPosition away from the same point of the box. By default it fills the
/// parent.
struct Placement {
  Vector2 AnchorMin{0};
  Vector2 AnchorMax{1};
  Vector2 Pivot = Anchor::Center;
  Vector2 AnchoredPosition{0};
  Vector2 SizeDelta{0};

  /// Of a fixed size, with its centre at an offset from a point of the parent.
  [[nodiscard]] static Placement At(Vector2 anchor, Vector2 offset, Vector2 size) {
    return {.AnchorMin = anchor, .AnchorMax = anchor, .AnchoredPosition = offset, .SizeDelta = size};
  }

  /// Fills the parent but for these margins.
  [[nodiscard]] static Placement Inset(float left, float top, float right, float bottom);

  /// From the anchors' box to the rectangle, at the bottom left and at the top right.
  [[nodiscard]] Vector2 OffsetMin() const { return AnchoredPosition - SizeDelta * Pivot; }
  [[nodiscard]] Vector2 OffsetMax() const { return OffsetMin() + SizeDelta; }
  void SetOffsetMin(Vector2 offset) { SetOffsets(offset, OffsetMax()); }
  void SetOffsetMax(Vector2 offset) { SetOffsets(OffsetMin(), offset); }
  void SetOffsets(Vector2 offsetMin, Vector2 offsetMax);
};

/// A rectangle as it lies at one moment.
struct Frame {
  /// Around its pivot.
  Rect Area;
  Affine ToScreen;

  [[nodiscard]] static Frame OfScreen();
  [[nodiscard]] bool Contains(Vector2 screenPoint) const { return Area.Contains(ToScreen.Undo(screenPoint)); }
};

/// Makes its object a rectangle of the UI, inside the nearest one above it or else inside the screen. The object's
/// local scale applies, about the pivot; its position and rotation do not.
class RectTransform : public Component, public Placement {
 public:
  explicit RectTransform(const Placement& placement = {}) : Placement(placement) {}

  /// Counter-clockwise, about the pivot.
  float Degrees = 0;

  [[nodiscard]] Frame FrameIn(const Frame& parent) const;
  [[nodiscard]] Frame CurrentFrame() const { return FrameIn(ParentFrame()); }
  [[nodiscard]] Vector2 Size() const { return CurrentFrame().Area.Size; }

  /// Of the pivot.
  [[nodiscard]] Vector2 ScreenPosition() const { return CurrentFrame().ToScreen.Origin; }
  void SetScreenPosition(Vector2 position);

  /// The point that lies at those fractions of the rectangle, such as Anchor::TopLeft.
  [[nodiscard]] Vector2 ScreenPoint(Vector2 fractions) const;

 private:
  [[nodiscard]] Frame ParentFrame() const;
};

}  // namespace Engine
