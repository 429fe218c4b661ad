#pragma once

#include "engine/ui/Widgets.h"

namespace UI {

/// The lives, and the countdown to the next one.
class LivesPanel : public Engine::Component {
 public:
  LivesPanel(Engine::Text& livesLabel, Engine::Text& livesTimerLabel)
      : livesLabel(livesLabel), livesTimerLabel(livesTimerLabel) {}

 private:
  void OnCreate() override;
  void OnEnable() override { OneSecondTick(); }
  void OneSecondTick();

  Engine::Text& livesLabel;
  Engine::Text& livesTimerLabel;
};

}  // namespace UI
