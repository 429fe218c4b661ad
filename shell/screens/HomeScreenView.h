/*
 * Declares the home screen, which writes the player's progress into labels it is given.
 */
#pragma once

#include "engine/ui/Widgets.h"
#include "shell/screens/ScreenView.h"

namespace UI {

class HomeScreenView : public PlayerScreenView {
 public:
  /// The level's label is on the play button.
  HomeScreenView(Engine::Text& levelLabel, Engine::Text& coinsLabel, Engine::Text& starsLabel)
      : levelLabel(levelLabel), coinsLabel(coinsLabel), starsLabel(starsLabel) {}

  static void OnPlayButton();

 private:
  void Refresh() override;
  // Refresh starts this without waiting for it, so a new demand can begin while an earlier one
  // still waits.
  Engine::Task<> DemandUpdate();

  Engine::Text& levelLabel;
  Engine::Text& coinsLabel;
  Engine::Text& starsLabel;
};

}  // namespace UI
