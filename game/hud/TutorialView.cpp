/*
 * Lays out the lesson's card and a hand, then moves the hand to the first highlighted vehicle on
 * every late update. The hand is hidden while no vehicle is highlighted.
 */
#include "game/hud/TutorialView.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Theme.h"

namespace Traffic {

using namespace Engine;

void TutorialView::OnCreate() {
  SceneObject& card = AddRectangle(Object(), "Card", Placement::At(Anchor::Top, {0, -485}, {1000, 220}));
  card.Add<Image>(Sprite{"art/ui/card.svg"}, 64.0f);
  AddWidget<Text>(card, "Text", Placement::Inset(50, 24, 50, 44), lesson, Theme::Inked(52));

  // The drawing's y runs down and the pivot's runs up, hence the 1 minus. With this pivot,
  // positioning, turning and scaling the hand all work from the fingertip.
  constexpr Vector2 Fingertip{102 / 256.0f, 1 - 12 / 256.0f};
  hand =
      &AddWidget<Image>(Object(), "Hand", Placement::At(Anchor::Center, {}, {270, 270}), Sprite{"art/effects/hand.svg"})
           .Rectangle();
  hand->Pivot = Fingertip;
  hand->Degrees = 25;
  Dismiss();
}

void TutorialView::OnLateUpdate(float /*deltaTime*/) {
  const auto car = std::ranges::find_if(presentation.Cars, &Car::IsHighlighted);
  hand->Object().SetActive(car != presentation.Cars.end());
  if (car == presentation.Cars.end()) return;

  // It comes from the lower right, and stops short of the arrow.
  const Vector2 middle = camera.View().WorldToScreen((*car)->Object().InWorld().Apply((*car)->Middle()));
  // The absolute sine gives a bounce from 0 to 1 about every 0.9 seconds. The offset grows from
  // (28, -32) to (47.6, -54.4) and the scale from 0.9 to 1.
  const auto lift = static_cast<float>(std::abs(std::sin(Time::Current().Now().count() * 3.5)));
  hand->SetScreenPosition(middle + Vector2(28, -32) * (1 + 0.7f * lift));
  hand->Object().Local.Scale = Vector3(0.9f + 0.1f * lift);
}

}  // namespace Traffic
