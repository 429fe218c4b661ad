/*
 * Builds the level's title and the block of counters below it, and turns limits and usage into the
 * texts they show. OnCreate makes the widgets and keeps pointers to the texts, so the setters need
 * it to have run. Hiding a counter also rearranges those that are still shown. The freeze is the
 * one display with a memory: the time may be set over and over, but the frost starts just once per
 * freeze.
 */
#include "game/hud/LevelView.h"

#include <algorithm>
#include <cstdint>

#include <fmt/core.h>

#include "engine/ui/Theme.h"
#include "game/hud/FloatingTextToast.h"
#include "game/hud/HudLayout.h"

namespace Traffic {

using namespace Engine;

namespace {

constexpr const char* Pill = "art/ui/pill.svg";
constexpr Color FrozenClock = Color::FromBytes(107, 172, 255);

constexpr Vector2 CounterSize{430, 78};
// Measured from centre to centre: counters 430 wide and 490 apart leave a gap of 60, and rows 78
// high and 96 apart leave one of 18.
constexpr Vector2 CounterPitch{490, 96};
constexpr float FirstCounterRow = 232;

// A limit comes from the configuration, and may lie at either end of its type.
std::int64_t Remaining(int limit, int used) { return std::int64_t{limit} - used; }

}  // namespace

void LevelView::OnCreate() {
  constexpr Vector2 Size{480, 108};
  auto& plate =
      AddWidget<Image>(Object(), "Title", Placement::At(Anchor::Top, {0, -110}, Size), Sprite{Pill}, Size.y / 2);
  levelNameText = &AddWidget<Text>(plate.Object(), "Text", Placement::Inset(36, 0, 36, 0), "", Theme::Outlined(66));
}

void LevelWithMovesAndSecondsRemainingView::OnCreate() {
  LevelView::OnCreate();
  AddFrozenMask();
  counters = &AddRectangle(Object(), "Counters");
  secondsRemainingText = &AddCounter("Time", "art/ui/clock.svg");
  movesRemainingText = &AddCounter("Moves", "art/ui/moves.svg");
  crashesRemainingText = &AddCounter("Crashes", "art/ui/crash.svg");
  carsRemainingText = &AddCounter("Cars", "art/ui/car.svg");
  ArrangeCounters();
}

// Returns the text and not the counter. The text must stay a direct child of the counter, because
// Hide switches off its parent.
Text& LevelWithMovesAndSecondsRemainingView::AddCounter(std::string name, std::string icon) {
  SceneObject& counter = AddRectangle(*counters, std::move(name), Placement::At(Anchor::Top, {}, CounterSize));
  counter.Add<Image>(Sprite{Pill}, CounterSize.y / 2);
  AddWidget<Image>(counter, "Icon", Placement::At(Anchor::Left, {26, 2}, {92, 92}), Sprite{std::move(icon)});
  return AddWidget<Text>(counter, "Text", Placement::Inset(78, 0, 24, 0), "", Theme::Outlined(46));
}

void LevelWithMovesAndSecondsRemainingView::AddFrozenMask() {
  SceneObject& mask = AddWidget<Image>(Object(), "FrozenMask", {}, Sprite{"art/effects/frost_vignette.svg"}).Object();
  mask.Add<Canvas>(HudLayout::FrostOrder);
  frozenMask = &mask.Add<CanvasGroup>();
  frozenMask->Alpha = 0;
  mask.SetActive(false);
}

// Two in a row, and an odd one in the middle.
void LevelWithMovesAndSecondsRemainingView::ArrangeCounters() {
  auto shown = counters->Children();
  // Hidden counters leave only this local list, so the others close the gap and the hierarchy
  // stays as it is.
  std::erase_if(shown, [](const SceneObject* counter) { return !counter->IsActiveSelf(); });
  for (std::size_t index = 0; index < shown.size(); ++index) {
    const std::size_t row = index / 2;
    // An even index with nothing after it goes to the middle. Three counters get the columns -0.5,
    // 0.5 and 0, which puts them at x = -245, 245 and 0, with y = -232 for the first two and -328
    // for the third.
    const float column = index % 2 == 1 ? 0.5f : index + 1 < shown.size() ? -0.5f : 0;
    shown[index]->Require<RectTransform>().AnchoredPosition = {
        column * CounterPitch.x, -FirstCounterRow - static_cast<float>(row) * CounterPitch.y};
  }
}

void LevelWithMovesAndSecondsRemainingView::Hide(Text& counter) {
  counter.Object().Parent()->SetActive(false);
  ArrangeCounters();
}

void LevelWithMovesAndSecondsRemainingView::SetSecondsRemaining(int maxSeconds, int secondsElapsed,
                                                                float freezeTimeRemainingTime) {
  secondsRemainingText->Content = fmt::format("time left: {}s", Remaining(maxSeconds, secondsElapsed));
  const bool isFreezing = freezeTimeRemainingTime > 0;
  // Acts only when the state flips, so that repeated calls during a freeze don't restart the fade.
  if (std::exchange(wasFreezing, isFreezing) != isFreezing) ShowFreeze(isFreezing);
}

void LevelWithMovesAndSecondsRemainingView::ShowFreeze(bool isFreezing) {
  frozenMask->Object().SetActive(isFreezing);
  secondsRemainingText->Style.Fill = isFreezing ? FrozenClock : White;
  if (!isFreezing) return;

  // The length comes from the configured duration and not from the time remaining: 8 seconds give
  // 2 to fade in, 4 to hold and 2 to fade out.
  const Seconds fade = freezeTimeDuration / 4;
  frozenMaskTween.Complete();
  frozenMaskTween = Animate(Sequence().To(frozenMask->Alpha, 1, fade).Wait(2 * fade).To(frozenMask->Alpha, 0, fade));
}

void LevelWithMovesAndSecondsRemainingView::SetMovesRemaining(int maxMoves, int movesMade) {
  movesRemainingText->Content = fmt::format("moves left: {}", Remaining(maxMoves, movesMade));
}

void LevelWithMovesAndSecondsRemainingView::SetCrashesRemaining(int crashesToLose, int crashes) {
  // With a limit of 3 and one crash, 2 are left when the count is zero-based and 3 when it isn't.
  // Below zero the text stays at 0.
  const std::int64_t left = Remaining(crashesToLose, crashes) + (areCrashesZeroBased ? 0 : 1);
  crashesRemainingText->Content = fmt::format("crashes left: {}", std::max<std::int64_t>(left, 0));
}

void LevelWithMovesAndSecondsRemainingView::SetCarsRemaining(int amount) {
  carsRemainingText->Content = fmt::format("cars left: {}", amount);
}

void LevelWithMovesAndSecondsRemainingView::ShowPunishment(Text& counter, int amount) {
  FloatingTextToast::Create(counter.Object(), Anchor::Right, {36, -24}, {.TextSize = 72, .Rise = -50})
      .SetText(fmt::format("-{}", amount));
}

}  // namespace Traffic
