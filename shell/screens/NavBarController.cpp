/*
 * Pages between screens and keeps the bar in step. A tap goes through MoveByButton, which poses
 * the buttons, starts the highlight and sets targetByButton; OnLateUpdate then draws the screens
 * towards that target, or towards the nearest screen when there is none. Once they are within 0.01
 * of it, SettleOn passes the focus on and drops the target.
 */
#include "shell/screens/NavBarController.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/Screen.h"

namespace UI {

using namespace Engine;

namespace {

constexpr Seconds SelectedTweenDuration{0.2};
constexpr float HalfOfDefaultResolutionWidth = 562;
// At either end the highlight reaches over the screen's edge, so that no gap shows.
constexpr float SelectedAreaEdgeExtraPos = 2;
constexpr float SelectedAreaEdgeExtraWidth = 4;
constexpr float SettledDistance = 0.01f;

}  // namespace

// Exponential, so two short frames cover as much as one long one: at speed 15 a frame of 1/60 s
// covers 1 - e^-0.25, about 22% of what is left. A negative speed jumps straight to the target.
float NavBarController::DampenFactor(float speed, float elapsed) {
  return speed < 0 ? 1 : std::clamp(1 - std::exp(-speed * elapsed), 0.0f, 1.0f);
}

void NavBarController::MoveByButton(int index) {
  if (clickedButtonScreenIndex || index < 0 || index == currentScreenIndex || index > LastIndex()) return;
  widgets.Buttons[currentScreenIndex]->UnSelected(/*forced=*/false);
  clickedButtonScreenIndex = targetByButton = currentScreenIndex = index;
  finishedEventFired = false;
  widgets.Buttons[index]->Selected(/*forced=*/false);
  MoveHighlight(index);
}

void NavBarController::OnCreate() {
  for (NavBarButton* button : widgets.Buttons) button->UnSelected(/*forced=*/true);
  // Index 0 and not home, so that OnStart's MoveByButton(HomeIndex) isn't turned down as a repeat.
  widgets.Buttons[currentScreenIndex]->Selected(/*forced=*/true);
}

void NavBarController::OnStart() {
  for (LayoutController* layout : Object().GetAllInChildren<LayoutController>()) layout->RebuildNow();
  intervalX = -Screen::Current().Size.x;
  // Measured after the layouts are rebuilt, and on the last button, because the first one is
  // selected and wider.
  unselectedButtonWidth = widgets.Buttons.back()->Rectangle().Size().x;
  separatorWidth = widgets.Separators.back()->Size().x;
  for (int index = 0; index <= LastIndex(); ++index) {
    Listen(widgets.Buttons[index]->OnClick, [this, index] { OnButtonClicked(index); });
  }
  MoveByButton(HomeIndex);
}

void NavBarController::OnLateUpdate(float deltaTime) {
  // The tapped screen outranks the nearest one, which at the start of a move is still the screen
  // being left and would pull the pager back.
  const int index = targetByButton.value_or(NearestScreen());
  const float target = intervalX * static_cast<float>(index - HomeIndex);
  float& x = widgets.SwipedTransform.AnchoredPosition.x;
  x += (target - x) * DampenFactor(HorizontalSnapSpeed, deltaTime);
  if (!finishedEventFired && std::abs(x - target) < SettledDistance) SettleOn(index);
}

int NavBarController::NearestScreen() const {
  // On a screen 1000 wide intervalX is -1000, so x = -600 gives 0.6, rounds to 1 and means screen
  // 3.
  const auto fromHome = static_cast<int>(std::lrint(widgets.SwipedTransform.AnchoredPosition.x / intervalX));
  return std::clamp(HomeIndex + fromHome, 0, LastIndex());
}

void NavBarController::MoveHighlight(int index) {
  // The middle of the double-width button, counted from the middle of the bar. With buttons of 186
  // and separators of 2, index 2 gives 186 + 2 * 188 - 562 = 0.
  float x = unselectedButtonWidth + static_cast<float>(index) * (unselectedButtonWidth + separatorWidth) -
            HalfOfDefaultResolutionWidth;
  float width = 2 * unselectedButtonWidth;
  if (index == 0 || index == LastIndex()) {
    width += SelectedAreaEdgeExtraWidth;
    x += index == 0 ? -SelectedAreaEdgeExtraPos : SelectedAreaEdgeExtraPos;
  }

  selectedMoveTween.Complete();
  selectedScaleTween.Stop();
  RectTransform& area = widgets.SelectedAreaObject;
  selectedMoveTween =
      Animate(Sequence().To(area.AnchoredPosition.x, x, SelectedTweenDuration, Ease::OutBack).Then([this] {
        // Lets MoveByButton accept taps again. The screens may still be sliding then, as
        // targetByButton lasts until SettleOn.
        clickedButtonScreenIndex.reset();
      }));
  selectedScaleTween = Animate(Sequence().To(area.SizeDelta.x, width, SelectedTweenDuration));
}

void NavBarController::SettleOn(int index) {
  for (ScreenView* screen : widgets.Screens) {
    if (!screen->Focused) continue;
    screen->OnFocusOut();
    screen->Focused = false;
  }
  widgets.Screens[index]->OnFocusIn();
  widgets.Screens[index]->Focused = true;
  finishedEventFired = true;
  MoveByButton(index);
  targetByButton.reset();
}

}  // namespace UI
