/*
 * Rebuilds a layout when it is marked or when its size or parent differs from the last rebuild,
 * and spreads children along a row.
 */
#include "engine/ui/Layout.h"

#include "engine/scene/SceneObject.h"

namespace Engine {

void LayoutController::RebuildNow() {
  LayOutHorizontally();
  LayOutVertically();
  isMarked = false;
  // Recorded after both passes, so a size that the layout gave itself does not cause another
  // rebuild.
  lastSize = Rectangle().Size();
  lastParent = Object().Parent();
}

RectTransform& LayoutController::Rectangle() const { return Object().Require<RectTransform>(); }

void LayoutController::OnLayout() {
  if (isMarked || Rectangle().Size() != lastSize || Object().Parent() != lastParent) RebuildNow();
}

void HorizontalLayout::LayOutHorizontally() {
  std::vector<const LayoutElement*> elements;
  // Each element takes off a spacing, though there is one gap fewer than elements; the extra one
  // here makes up for it. For a width of 300, a spacing of 10 and two elements of 100, 310 - 220
  // leaves 90.
  float spare = Rectangle().Size().x + Spacing;
  float shares = 0;
  for (const SceneObject* child : Object().Children()) {
    const auto* element = child->IsActiveSelf() ? child->Get<LayoutElement>() : nullptr;
    if (!element) continue;
    elements.push_back(element);
    spare -= element->PreferredWidth + Spacing;
    shares += element->FlexibleWidth;
  }

  const float widthPerShare = shares > 0 ? std::max(spare, 0.0f) / shares : 0;
  // Inflexible elements are centred: a spare 90 starts them at 45, and a negative spare lets them
  // stick out equally on both sides.
  float left = shares > 0 ? 0 : spare / 2;
  for (const LayoutElement* element : elements) {
    auto& rectangle = element->Object().Require<RectTransform>();
    const float width = element->PreferredWidth + element->FlexibleWidth * widthPerShare;
    // With both anchors on the parent's left edge, SizeDelta.x is the width itself.
    rectangle.AnchorMin.x = rectangle.AnchorMax.x = 0;
    rectangle.SizeDelta.x = width;
    rectangle.AnchoredPosition.x = left + width * rectangle.Pivot.x;
    left += width + Spacing;
  }
}

}  // namespace Engine
