#pragma once

#include "engine/ui/RectTransform.h"

namespace UI {

/// The row of boosters. It slides away while the game waits for one to be applied.
class ItemBar : public Engine::Component {
 public:
  /// Changes at once, before the bar has moved.
  [[nodiscard]] bool Visible() const { return visible; }

  void Show();
  void Hide();

 private:
  void OnCreate() override;
  void OnEnable() override { Show(); }

  void SlideTo(Engine::Vector2 position, Engine::Ease ease);

  bool visible = true;
  Engine::Vector2 originalPosition{0};
  Engine::Tween slide;
};

}  // namespace UI
