/*
 * Walks the scene tree to list the graphics that lie in canvases, each with its frame, opacity and
 * sorting order. Drawing and finding the graphic under the pointer both go through this same list,
 * so what is seen on top is also what is hit first. The list is built anew for each call.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/scene/World.h"

namespace Engine {
namespace {

/// What an object takes over from those above it.
struct Context {
  Frame Place = Frame::OfScreen();
  float Opacity = 1;
  std::optional<int> SortingOrder;
};

struct PlacedGraphic : Context {
  Graphic* Item;
};

// The context is passed by value, so what an object changes reaches its children but not its
// siblings. Groups multiply: an alpha of 0.5 inside another of 0.5 gives 0.25. An inactive object
// hides its whole branch.
void Collect(const SceneObject& object, Context context, std::vector<PlacedGraphic>& graphics) {
  if (!object.IsActiveSelf()) return;
  if (const auto* canvas = object.Get<Canvas>()) context.SortingOrder = canvas->SortingOrder;
  // Without a canvas on or above the object there is no order yet, and its rectangle, group and
  // graphics are passed over.
  if (context.SortingOrder) {
    if (const auto* rectangle = object.Get<RectTransform>()) context.Place = rectangle->FrameIn(context.Place);
    if (const auto* group = object.Get<CanvasGroup>()) context.Opacity *= group->Alpha;
    for (Graphic* graphic : object.GetAll<Graphic>()) graphics.push_back({context, graphic});
  }
  for (const SceneObject* child : object.Children()) Collect(*child, context, graphics);
}

std::vector<PlacedGraphic> GraphicsBackToFront() {
  std::vector<PlacedGraphic> graphics;
  Collect(World::Current().Root(), {}, graphics);
  // Stable, so that graphics of equal order stay in tree order, parents before children.
  std::ranges::stable_sort(graphics, {}, &Context::SortingOrder);
  return graphics;
}

}  // namespace

bool Canvas::IsRoot() const { return !Object().Parent() || !Object().Parent()->GetInParents<Canvas>(); }

RectTransform& Graphic::Rectangle() const { return Object().Require<RectTransform>(); }

void DrawCanvases(IPainter& painter) {
  for (const PlacedGraphic& graphic : GraphicsBackToFront()) {
    if (graphic.Opacity > 0) graphic.Item->Draw(painter, graphic.Place, graphic.Opacity);
  }
}

Graphic* GraphicAt(Vector2 screenPoint) {
  Graphic* topmost = nullptr;
  for (const PlacedGraphic& graphic : GraphicsBackToFront()) {
    // No early exit: a later match is drawn above an earlier one and replaces it.
    if (graphic.Item->TakesPointer && graphic.Place.Contains(screenPoint)) topmost = graphic.Item;
  }
  return topmost;
}

}  // namespace Engine
