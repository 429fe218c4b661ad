/*
 * Creates the level's counters, tutorials, combo banner and booster view under one safe area, and
 * fills them from the session. Counters are pushed through ShowCounters when something has
 * changed, while the time is also refreshed each frame during play. The HUD only reads the
 * session, so a penalty shown here must already be counted, or be counted, by the rules.
 */
#include "game/hud/GameplayHud.h"

#include <fmt/core.h>

#include "game/hud/FloatingTextToast.h"
#include "game/hud/HudLayout.h"
#include "game/hud/ObjectivesViews.h"
#include "game/ui/SafeArea.h"
#include "game/ui/ScreenUtils.h"

namespace Traffic {

using namespace Engine;

void GameplayHud::OnCreate() {
  Object().Add<Canvas>(HudLayout::ViewsOrder);
  const SafeArea::Sides sides{.Top = {.Enabled = true}, .Bottom = {.Enabled = true}};
  hudView = &AddWidget<SafeArea>(Object(), "SafeArea", {}, sides).Object();

  AddLevelView();
  AddTutorials();
  comboView = &AddWidget<ComboView>(*hudView, "Combo", {});
  ingameBoostersView = &AddWidget<IngameBoostersView>(*hudView, "Boosters", {});
}

void GameplayHud::AddLevelView() {
  levelView = &AddWidget<LevelWithMovesAndSecondsRemainingView>(*hudView, "Level", {}, RemoteConfig::Configs);
  levelView->Object().Add<ObjectivesViewController>(*levelView, session.State());
  // Hides what ShowCounters will not fill: a level without a limit has no lose condition to read
  // the numbers from.
  if (!session.HasLoseCondition(LoseConditionFlag::Moves)) levelView->HideMoves();
  if (!session.HasLoseCondition(LoseConditionFlag::Time)) levelView->HideTime();
  if (!session.HasLoseCondition(LoseConditionFlag::Crashes)) levelView->HideCrashes();
  levelView->SetLevelName(level.Title());
  // Needed at once, since OnUpdate refreshes nothing but the time, and that only in the Moving
  // phase.
  ShowCounters();
}

void GameplayHud::AddTutorials() {
  const auto add = [this](std::string name, std::string lesson) {
    return &AddWidget<TutorialView>(*hudView, std::move(name), {}, std::move(lesson), presentation, camera);
  };
  movementTutorialView =
      add("MovementTutorial",
          "Tap a car and it follows its <color=#1F69C7>arrow</color>.\nClear the streets without a crash!");
  comboTutorialView =
      add("ComboTutorial", "Bump a car from behind to push it.\nA <color=#D66A12>combo</color> earns extra coins!");
  // Both tutorials are created for every level and only shown on demand, so DismissTutorials and
  // IsShowingComboTutorial can use them without a null check.
  if (level.ShouldShowMovementTutorial()) movementTutorialView->Show();
  if (level.ShouldShowComboTutorial()) comboTutorialView->Show();
}

void GameplayHud::DismissTutorials() {
  movementTutorialView->Dismiss();
  comboTutorialView->Dismiss();
}

// The clock runs on after a win, but no longer means anything.
void GameplayHud::OnUpdate(float /*deltaTime*/) {
  if (session.State().Phase == GamePhase::Moving && !session.HasWon()) ShowTime();
}

void GameplayHud::ShowCounters() {
  const GameState& state = session.State();
  // The pointer is null where the level has no such limit, and its counter is then left alone.
  if (const auto* limit = session.GetLoseCondition<MovesLoseCondition>()) {
    levelView->SetMovesRemaining(limit->MaxMoves, state.MovesMade);
  }
  if (const auto* limit = session.GetLoseCondition<CrashesLoseCondition>()) {
    levelView->SetCrashesRemaining(limit->CrashesToLose, state.Crashes);
  }
  ShowTime();
}

void GameplayHud::ShowTime() {
  const GameState& state = session.State();
  if (const auto* limit = session.GetLoseCondition<TimeLoseCondition>()) {
    // The cast drops the fraction, so 12.9 s elapsed counts as 12, and a second is taken off only
    // when it has fully passed.
    levelView->SetSecondsRemaining(limit->MaxSeconds, static_cast<int>(state.SecondsElapsed),
                                   state.FreezeTime.RemainingTime);
  }
}

void GameplayHud::ShowRedLightPenalty(int car) {
  constexpr FloatingTextToast::Look Look{.TextSize = 84, .Rise = 130};
  constexpr float RoomForText = 0.19f;
  const Vector3 place = session.State().Cars[car].PhysicsObject.Position;
  // The car may be out of view or close to the edge, so the point is first pulled inside the
  // screen. It is not const because each toast moves it down for the next one.
  Vector2 point = camera.View().WorldToScreen(ScreenUtils::GetNearestPointInsideScreen(camera, place, RoomForText));
  const auto toast = [&](int amount) {
    // The parent is the canvas itself and not the safe area, because the point is counted from the
    // bottom left corner of the screen.
    FloatingTextToast::Create(Object(), Anchor::BottomLeft, point, Look).SetText(fmt::format("-{} moves", amount));
    // With a text size of 84 the next toast starts 92.4 lower, so two toasts don't cover each
    // other.
    point.y -= Look.TextSize * 1.1f;
  };

  // The two limits are checked independently, so a level with both gets two toasts, and one with
  // neither gets none.
  if (session.HasLoseCondition(LoseConditionFlag::Moves)) {
    levelView->ShowMovesPunishment(LevelSession::RedLightMoves);
    toast(LevelSession::RedLightMoves);
  }
  if (session.HasLoseCondition(LoseConditionFlag::Crashes)) {
    levelView->ShowCrashesPunishment(LevelSession::RedLightCrashes);
    toast(LevelSession::RedLightCrashes);
  }
}

}  // namespace Traffic
