/*
 * Builds a details card for a booster and, beside it, an overlay that catches clicks anywhere.
 * Both are dismissed as soon as they are created, and wait until they are asked for. Clicks are
 * not acted on here but raised as events for the owner of the view.
 */
#include "game/hud/IngameBoostersView.h"

#include "engine/ui/Theme.h"

namespace Traffic {

using namespace Engine;
using namespace std::chrono_literals;

namespace {

TextStyle LeftAligned(float size) {
  TextStyle style = Theme::Inked(size);
  style.Alignment = TextAlignment::Left;
  return style;
}

}  // namespace

void IngameBoosterDetailsView::Setup(const BoosterDefinition& booster) {
  iconImage->Picture = {booster.Icon};
  titleText->Content = booster.Title;
  descriptionText->Content = booster.Description;
}

// The scale is set back on each call, so the card pops up afresh every time, slightly overshooting
// its full size.
void IngameBoosterDetailsView::Show() {
  View::Show();
  card->Local.Scale = Vector3(0.85f);
  Animate(Sequence().To(card->Local.Scale, Vector3(1), 0.2s, Ease::OutBack));
}

void IngameBoosterDetailsView::OnCreate() {
  card = &AddRectangle(Object(), "Card", Placement::At(Anchor::Bottom, {0, 180}, {1040, 290}));
  card->Add<Image>(Sprite{"art/ui/card.svg"}, 64.0f);
  iconImage = &AddWidget<Image>(*card, "Icon", Placement::At(Anchor::Left, {145, 10}, {190, 190}), Sprite());
  // The icon is centred at 145 and 190 wide, so it ends at 240; the texts start at 270 to leave a
  // gap.
  titleText = &AddWidget<Text>(*card, "Title", Placement::Inset(270, 30, 150, 180), "", LeftAligned(62));
  descriptionText = &AddWidget<Text>(*card, "Description", Placement::Inset(270, 112, 150, 56), "", LeftAligned(42));

  auto& close = AddWidget<Button>(*card, "Close", Placement::At(Anchor::TopRight, {-78, -76}, {150, 150}));
  // The icon is inset by 22 on each side, so a picture of 106 sits in a touch area of 150.
  close.VisualRoot =
      &AddWidget<Image>(close.Object(), "Icon", Placement::Inset(22, 22, 22, 22), Sprite{"art/ui/close.svg"}).Object();
  Listen(close.OnClick, [this] { ClickClose(); });
}

void IngameBoostersView::ShowDetails(const BoosterDefinition& booster) {
  // Filled before it is shown, so the previous booster never appears.
  ingameBoosterDetailsView->Setup(booster);
  ingameBoosterDetailsView->Show();
}

void IngameBoostersView::OnCreate() {
  clickAnywhereOverlay = &AddWidget<Image>(Object(), "ClickAnywhere", {}, Theme::Dimming.Faded(0.5f)).Object();
  Listen(clickAnywhereOverlay->Add<Button>().OnClick, [this] { ClickAnywhereOverlayClick(); });
  DismissClickAnywhereOverlay();

  ingameBoosterDetailsView = &AddWidget<IngameBoosterDetailsView>(Object(), "BoosterDetails", {});
  // Passes the card's event on, so that listeners need to know only the outer view.
  Listen(ingameBoosterDetailsView->CloseClicked, [this] { BoosterDetailsCloseClicked.Raise(); });
  DismissDetails();
}

}  // namespace Traffic
