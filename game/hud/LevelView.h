/*
 * Declares the title view and, derived from it, the view that adds the counters for time, moves,
 * crashes and vehicles. Callers push new values in through the setters; nothing here reads the
 * game state. The widget pointers are null until OnCreate has run, and the public methods
 * dereference them unchecked.
 */
#pragma once

#include <string>

#include "engine/ui/Widgets.h"
#include "game/levels/RemoteConfig.h"
#include "game/ui/View.h"

namespace Traffic {

class ILevelView : public IView {};

/// The level's title.
class LevelView : public View, public ILevelView {
 public:
  void SetLevelName(std::string levelName) { levelNameText->Content = std::move(levelName); }

 protected:
  void OnCreate() override;

 private:
  Engine::Text* levelNameText = nullptr;
};

/// The title, and under it a counter for each limit and one for the vehicles.
class LevelWithMovesAndSecondsRemainingView : public LevelView {
 public:
  // Copies the two settings it needs, so the configuration need not outlive the view.
  explicit LevelWithMovesAndSecondsRemainingView(const RemoteConfigPayload& config)
      : areCrashesZeroBased(config.LoseConditionIsCrashesZeroBased), freezeTimeDuration(config.FreezeTimeDuration) {}

  void SetSecondsRemaining(int maxSeconds, int secondsElapsed, float freezeTimeRemainingTime);
  void SetMovesRemaining(int maxMoves, int movesMade);
  void SetCrashesRemaining(int crashesToLose, int crashes);
  void SetCarsRemaining(int amount);

  void ShowMovesPunishment(int amount) { ShowPunishment(*movesRemainingText, amount); }
  void ShowCrashesPunishment(int amount) { ShowPunishment(*crashesRemainingText, amount); }

  void HideTime() { Hide(*secondsRemainingText); }
  void HideMoves() { Hide(*movesRemainingText); }
  void HideCrashes() { Hide(*crashesRemainingText); }

 private:
  void OnCreate() override;

  Engine::Text& AddCounter(std::string name, std::string icon);
  void AddFrozenMask();
  void ArrangeCounters();
  // Takes the text of a counter, but hides the whole counter with its icon.
  void Hide(Engine::Text& counter);
  void ShowFreeze(bool isFreezing);
  static void ShowPunishment(Engine::Text& counter, int amount);

  // Decides whether the crash counter shows one more than the plain difference between limit and
  // crashes.
  bool areCrashesZeroBased;
  Engine::Seconds freezeTimeDuration;

  Engine::SceneObject* counters = nullptr;
  Engine::Text* secondsRemainingText = nullptr;
  Engine::Text* movesRemainingText = nullptr;
  Engine::Text* crashesRemainingText = nullptr;
  Engine::Text* carsRemainingText = nullptr;
  Engine::CanvasGroup* frozenMask = nullptr;
  // Kept so that a new freeze can finish the previous fade first.
  Engine::Tween frozenMaskTween;
  bool wasFreezing = false;
};

}  // namespace Traffic
