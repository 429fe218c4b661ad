/*
 * Holds the game's views and offers the few calls through which the level updates them. The views
 * are created in OnCreate, so the methods that use them must not be called before that. The level,
 * session, presentation and camera are only borrowed and read.
 */
#pragma once

#include "game/hud/ComboView.h"
#include "game/hud/IngameBoostersView.h"
#include "game/hud/LevelView.h"
#include "game/hud/TutorialView.h"
#include "game/rules/LevelSession.h"

namespace Traffic {

/// The canvas with the game's views, which it keeps in step with the level.
class GameplayHud : public Engine::Component {
 public:
  GameplayHud(const LevelData& level, const LevelSession& session, const LevelPresentation& presentation,
              const Engine::Camera& camera)
      : level(level), session(session), presentation(presentation), camera(camera) {}

  [[nodiscard]] IngameBoostersView& BoostersView() const { return *ingameBoostersView; }

  /// Of the limits that the level has.
  void ShowCounters();
  // `car` is an index into the state's cars, and must be a valid one. This only displays the
  // penalty.
  void ShowRedLightPenalty(int car);
  void ShowCombo(int comboSize) { comboView->SetCombo(comboSize); }

  [[nodiscard]] bool IsShowingComboTutorial() const { return comboTutorialView->Object().IsActiveSelf(); }
  void DismissTutorials();

 private:
  void OnCreate() override;
  void OnUpdate(float deltaTime) override;

  void AddLevelView();
  void AddTutorials();
  void ShowTime();

  // Kept as references, so all four must outlive this component.
  const LevelData& level;
  const LevelSession& session;
  const LevelPresentation& presentation;
  const Engine::Camera& camera;

  // Null until OnCreate, and never deleted here.
  Engine::SceneObject* hudView = nullptr;
  LevelWithMovesAndSecondsRemainingView* levelView = nullptr;
  ComboView* comboView = nullptr;
  IngameBoostersView* ingameBoostersView = nullptr;
  TutorialView* movementTutorialView = nullptr;
  TutorialView* comboTutorialView = nullptr;
};

}  // namespace Traffic
