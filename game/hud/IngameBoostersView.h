#pragma once

#include <string>

#include "engine/ui/Widgets.h"
#include "game/simulation/IngameBooster.h"
#include "game/ui/View.h"

namespace Traffic {

/// Says what the selected booster does. It takes the place of the shell's item bar, so it hides nothing of the board.
class IngameBoosterDetailsView : public View {
 public:
  Base::Event<> CloseClicked;

  void Setup(const BoosterDefinition& booster);
  void Show() override;
  void ClickClose() const { CloseClicked.Raise(); }

 private:
  void OnCreate() override;

  Engine::SceneObject* card = nullptr;
  Engine::Image* iconImage = nullptr;
  Engine::Text* titleText = nullptr;
  Engine::Text* descriptionText = nullptr;
};

/// The details of a booster, and the overlay that takes the tap which confirms it. Both start hidden.
class IngameBoostersView : public View {
 public:
  Base::Event<std::string> BoosterClicked;
  Base::Event<> BoosterDetailsCloseClicked;
  Base::Event<> ClickAnywhereOverlayClicked;

  void ShowDetails(const BoosterDefinition& booster);
  void DismissDetails() { ingameBoosterDetailsView->Dismiss(); }
  void ShowClickAnywhereOverlay() { clickAnywhereOverlay->SetActive(true); }
  void DismissClickAnywhereOverlay() { clickAnywhereOverlay->SetActive(false); }

  void OnBoosterClicked(const std::string& boosterId) const { BoosterClicked.Raise(boosterId); }
  void ClickAnywhereOverlayClick() const { ClickAnywhereOverlayClicked.Raise(); }

 private:
  void OnCreate() override;

  IngameBoosterDetailsView* ingameBoosterDetailsView = nullptr;
  Engine::SceneObject* clickAnywhereOverlay = nullptr;
};

}  // namespace Traffic
