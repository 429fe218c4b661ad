/*
 * Slides the bar between its resting place and a point 300 units lower, while the visible flag
 * changes before the movement starts.
 */
#include "shell/gameplay/ItemBar.h"

#include "engine/scene/SceneObject.h"

namespace UI {

using namespace Engine;

namespace {

constexpr Vector2 HiddenOffset{0, -300};
constexpr Seconds SlideDuration{0.2};

}  // namespace

void ItemBar::Show() {
  visible = true;
  SlideTo(originalPosition, Ease::OutBack);
}

void ItemBar::Hide() {
  visible = false;
  SlideTo(originalPosition + HiddenOffset, Ease::InBack);
}

// Both slides aim relative to this position, so it is read before one can move the bar.
void ItemBar::OnCreate() { originalPosition = Object().Require<RectTransform>().AnchoredPosition; }

void ItemBar::SlideTo(Vector2 position, Ease ease) {
  slide.Stop();
  slide = Animate(Sequence().To(Object().Require<RectTransform>().AnchoredPosition, position, SlideDuration, ease));
}

}  // namespace UI
