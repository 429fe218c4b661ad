/*
 * Works out where rectangles lie from their anchors, offsets and pivots. A current frame is
 * computed up through the enclosing rectangles to the screen on each request, with nothing cached,
 * so changes above show at once.
 */
#include "engine/ui/RectTransform.h"

#include "engine/graphics/Screen.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

Placement Placement::Inset(float left, float top, float right, float bottom) {
  Placement placement;
  placement.SetOffsets({left, bottom}, {-right, -top});
  return placement;
}

void Placement::SetOffsets(Vector2 offsetMin, Vector2 offsetMax) {
  SizeDelta = offsetMax - offsetMin;
  // Inset with 10 on the left and 20 on the right gives offsets 10 and -20, hence a SizeDelta.x of
  // -30 and, with a centred pivot, an AnchoredPosition.x of 10 - 15 = -5.
  AnchoredPosition = offsetMin + SizeDelta * Pivot;
}

Frame Frame::OfScreen() { return {.Area = {.Size = Screen::Current().Size}}; }

Frame RectTransform::FrameIn(const Frame& parent) const {
  const Vector2 size = (AnchorMax - AnchorMin) * parent.Area.Size + SizeDelta;
  const Vector2 pivot = parent.Area.Min + glm::mix(AnchorMin, AnchorMax, Pivot) * parent.Area.Size + AnchoredPosition;
  // The area is relative to the pivot, which is the origin of ToScreen, so rotation and scale turn
  // about it.
  return {.Area = {-Pivot * size, size},
          .ToScreen = parent.ToScreen.Apply(Affine::Placing(pivot, Degrees, Object().Local.Scale))};
}

void RectTransform::SetScreenPosition(Vector2 position) {
  const Affine parentToScreen = ParentFrame().ToScreen;
  // Moves by the difference between the two points in the parent's coordinates, so the anchors
  // need not be known here.
  AnchoredPosition += parentToScreen.Undo(position) - parentToScreen.Undo(ScreenPosition());
}

Vector2 RectTransform::ScreenPoint(Vector2 fractions) const {
  const Frame frame = CurrentFrame();
  return frame.ToScreen.Apply(frame.Area.Min + frame.Area.Size * fractions);
}

Frame RectTransform::ParentFrame() const {
  const SceneObject* parent = Object().Parent();
  const RectTransform* above = parent ? parent->GetInParents<RectTransform>() : nullptr;
  return above ? above->CurrentFrame() : Frame::OfScreen();
}

}  // namespace Engine
