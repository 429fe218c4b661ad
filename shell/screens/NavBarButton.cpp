/*
 * Animates a button between its selected and unselected pose. Selected and UnSelected each name a
 * target, MoveTo builds one 0.2-second tween to it from wherever the button stands now, and Play
 * puts that in place of the running tween, so a change halfway goes on from there.
 */
#include "shell/screens/NavBarButton.h"

#include <cmath>

namespace UI {

using namespace Engine;

namespace {

constexpr float LabelUpPosition = 48;
constexpr float ImageDownPosition = 8;
constexpr float ImageUpScale = 1.41f;
constexpr float ImageUpPosition = 76;
constexpr float SelectedFlexibleWidth = 2;
constexpr Seconds TweenDuration{0.2};

}  // namespace

void NavBarButton::Selected(bool forced) {
  label.Object().SetActive(true);
  Play(MoveTo({SelectedFlexibleWidth, ImageUpScale, ImageUpPosition, LabelUpPosition}), forced);
}

void NavBarButton::UnSelected(bool forced) {
  // The label sinks by its own height and is switched off only once it is down. Selected stops
  // this tween, so the switch-off can't hide a label that was chosen again.
  Play(MoveTo({1, 1, ImageDownPosition, -label.Size().y}).Then([this] { label.Object().SetActive(false); }), forced);
}

Sequence NavBarButton::MoveTo(Pose target) {
  const Pose from{layoutElement.FlexibleWidth, image.Object().Local.Scale.x, image.AnchoredPosition.y,
                  label.AnchoredPosition.y};
  return Sequence().Run(TweenDuration, Ease::OutQuad, [this, from, target](float progress) {
    layoutElement.FlexibleWidth = std::lerp(from.FlexibleWidth, target.FlexibleWidth, progress);
    image.Object().Local.Scale = Vector3(std::lerp(from.ImageScale, target.ImageScale, progress));
    image.AnchoredPosition = {0, std::lerp(from.ImageY, target.ImageY, progress)};
    label.AnchoredPosition = {0, std::lerp(from.LabelY, target.LabelY, progress)};
  });
}

void NavBarButton::Play(const Sequence& sequence, bool forced) {
  move.Stop();
  move = Animate(sequence);
  if (forced) move.Complete();
}

}  // namespace UI
