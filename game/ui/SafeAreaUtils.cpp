/*
 * Finds the safe area, real or simulated, and carries it from pixels through fractions of the
 * screen to canvas units. RectangleAt places elements relative to the root canvas that
 * GetRootCanvas finds, so that layouts can compare them with the insets.
 */
#include "game/ui/SafeAreaUtils.h"

#include "engine/graphics/Screen.h"
#include "engine/scene/SceneObject.h"

namespace Traffic::SafeAreaUtils {

using namespace Engine;

namespace {

/// Along the screen's longer side, as fractions of it.
struct Span {
  float Start = 0;
  float Extent = 1;
};

// Pixel3XL starts at 0 and so loses only the far end, about 58 of 1000 pixels; None and Notchless
// get the whole side.
Span NormalizedSafeAreaOf(SimulatedDeviceType device) {
  using enum SimulatedDeviceType;
  switch (device) {
    case iPhoneX: return {0.04187192f, 0.9211823f};
    case iPhoneXsMax: return {0.03794643f, 0.9285714f};
    case Pixel3XL: return {0, 0.94222975f};
    case OneVision: return {0, 0.9337302f};
    case None:
    case Notchless: break;
  }
  return {};
}

Rect Scaled(Rect area, Vector2 factor) { return {area.Min * factor, area.Size * factor}; }

// A canvas without a rectangle of its own is the screen.
Frame FrameOf(const SceneObject& object) {
  const auto* const rectangle = object.Get<RectTransform>();
  return rectangle ? rectangle->CurrentFrame() : Frame::OfScreen();
}

}  // namespace

Rect GetScreenSafeArea() {
  const Screen& screen = Screen::Current();
  // Notchless differs from None here: it gives the full screen even where the real one has a
  // cutout.
  return SimulatedDevice == SimulatedDeviceType::None ? screen.SafeArea : Scaled(GetSafeAreaForDevice(), screen.Size);
}

Rect GetSafeAreaForDevice() {
  const auto [start, extent] = NormalizedSafeAreaOf(SimulatedDevice);
  return IsPortrait() ? Rect{{0, start}, {1, extent}} : Rect{{start, 0}, {extent, 1}};
}

Rect GetNormalizedSafeArea() {
  const Rect area = GetScreenSafeArea();
  const Vector2 screen = Screen::Current().Size;
  return {area.Min / screen, area.Size / screen};
}

// An inset of 100 pixels on a 2000 pixel side is 0.05, or 40 on a canvas side of 800.
Rect GetCanvasSafeArea(Vector2 referenceResolution) { return Scaled(GetNormalizedSafeArea(), referenceResolution); }

Vector2 GetCanvasResolution(const Canvas& canvas) { return FrameOf(canvas.Object()).Area.Size; }

const Canvas* GetRootCanvas(const RectTransform& rectTransform) {
  for (const SceneObject* object = &rectTransform.Object(); object; object = object->Parent()) {
    const auto* const canvas = object->Get<Canvas>();
    // An inactive or nested canvas doesn't end the search, which goes on with the parents.
    if (canvas && object->IsActive() && canvas->IsRoot()) return canvas;
  }
  return nullptr;
}

Rect RectangleAt(Vector2 corner, const SceneObject& object, const Canvas& rootCanvas) {
  const auto [area, toScreen] = FrameOf(object);
  // Only the position is divided by the canvas's scale: 300 at scale 3 becomes 100. Min is the
  // chosen corner, so compare only rectangles taken at the same one.
  return {toScreen.Apply(area.Min + area.Size * corner) / Vector2(rootCanvas.Object().Local.Scale), area.Size};
}

bool IsPortrait() { return Screen::Current().Size.x < Screen::Current().Size.y; }

}  // namespace Traffic::SafeAreaUtils
