#pragma once

#include "engine/ui/Widgets.h"
#include "game/ui/View.h"

namespace Traffic {

/// The banner that counts a combo. It is hidden until there is one.
class ComboView : public View {
 public:
  /// Stays for two seconds after the last call.
  void SetCombo(int combo);

  [[nodiscard]] static float EaseOutElastic(float x);

 private:
  void OnCreate() override;
  void OnUpdate(float deltaTime) override;

  Engine::Text* text = nullptr;
  Engine::TimedCall dismissal;
  float animProgress = 1;
};

}  // namespace Traffic
