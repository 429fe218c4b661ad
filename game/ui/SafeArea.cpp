/*
 * Moves the edges of a rectangle in by the parts of the screen that the safe area leaves out. Each
 * pass finds the root canvas, gathers the insets in canvas units and turns them into one offset
 * per side. OnUpdate requests new passes while the simulated device differs from the one last laid
 * out.
 */
#include "game/ui/SafeArea.h"

#include <algorithm>

namespace Traffic {

using namespace Engine;

namespace {

enum class Edge { Min, Max };

float GetSideOffset(const SafeAreaSide& side, float oldOffset, float worldPosition, float screenPosition,
                    float safeOffset, Edge edge) {
  const float inwards = edge == Edge::Max ? -1 : 1;
  float offset = oldOffset;
  if (side.Enabled) {
    // An inset of 40 with an extra of -10 gives 30 on a Min edge and -30 on a Max edge, where
    // inwards is negative; an extra of -50 stops at 0. Without an inset the extra is ignored.
    offset = Base::Approximately(safeOffset, 0) ? 0 : inwards * std::max(safeOffset + side.SafeAreaExtraOffset, 0.0f);
  }
  return side.Reverse ? offset - inwards * (screenPosition - worldPosition) : offset;
}

/// What a pass measures against. The rectangles start at their top left corners.
struct Surroundings {
  explicit Surroundings(const Canvas& canvas) : RootCanvas(canvas), Whole(RectangleOf(canvas.Object())) {
    const Vector2 reference = SafeAreaUtils::GetCanvasResolution(canvas);
    const Rect safe = SafeAreaUtils::GetCanvasSafeArea(reference);
    SafeMin = safe.Min;
    // SafeMin and SafeMax are insets, not corners: on a canvas 800 high whose safe area runs from
    // y 20 to 760, they are 20 at the bottom and 40 at the top.
    SafeMax = reference - safe.Max();
  }

  [[nodiscard]] Rect RectangleOf(const SceneObject& object) const {
    return SafeAreaUtils::RectangleAt(Anchor::TopLeft, object, RootCanvas);
  }

  // Must stay declared before Whole, whose initializer reads it through RectangleOf.
  const Canvas& RootCanvas;
  Rect Whole;
  Vector2 SafeMin{0};
  Vector2 SafeMax{0};
};

}  // namespace

void SafeArea::OnUpdate(float /*deltaTime*/) {
  if (SafeAreaUtils::SimulatedDevice != lastSimulatedDeviceType) MarkForRebuild();
}

void SafeArea::LayOutHorizontally() {
  RectTransform& element = Rectangle();
  const Canvas* const canvas = SafeAreaUtils::GetRootCanvas(element);
  if (!canvas) return;

  // The unit taken off here is added back by the last SetOffsets, so a right side with neither
  // option set keeps its offset: -10, -11, -10.
  element.SetOffsetMax({element.OffsetMax().x - 1, 0});
  const Surroundings around(*canvas);
  const float right = GetSideOffset(sides.Right, element.OffsetMax().x, around.RectangleOf(Object()).Max().x,
                                    around.Whole.Max().x, around.SafeMax.x, Edge::Max);
  element.SetOffsetMax({right, 0});
  const float left = GetSideOffset(sides.Left, element.OffsetMin().x, around.RectangleOf(Object()).Min.x,
                                   around.Whole.Min.x, around.SafeMin.x, Edge::Min);
  element.SetOffsets({left, element.OffsetMin().y}, {right + 1, 0});
  lastSimulatedDeviceType = SafeAreaUtils::SimulatedDevice;
}

void SafeArea::LayOutVertically() {
  RectTransform& element = Rectangle();
  const Canvas* const canvas = SafeAreaUtils::GetRootCanvas(element);
  if (!canvas) return;

  const Surroundings around(*canvas);
  const float top = GetSideOffset(sides.Top, element.OffsetMax().y, around.RectangleOf(Object()).Min.y,
                                  around.Whole.Min.y, around.SafeMax.y, Edge::Max);
  element.SetOffsetMax({element.OffsetMax().x, top});
  const float bottom = GetSideOffset(sides.Bottom, element.OffsetMin().y, around.RectangleOf(Object()).Max().y,
                                     around.Whole.Max().y, around.SafeMin.y, Edge::Min);
  element.SetOffsetMin({element.OffsetMin().x, bottom});
  lastSimulatedDeviceType = SafeAreaUtils::SimulatedDevice;
}

}  // namespace Traffic
