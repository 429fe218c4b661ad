#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "shell/screens/NavBarButton.h"
#include "shell/screens/ScreenView.h"

namespace UI {

/// The pager: it slides the screens sideways, and the highlight under the selected button.
class NavBarController : public Engine::Component {
 public:
  static constexpr int HomeIndex = 2;

  struct Widgets {
    std::vector<ScreenView*> Screens;
    /// One for each screen.
    std::vector<NavBarButton*> Buttons;
    std::vector<Engine::RectTransform*> Separators;
    /// Carries the screens side by side, with home in the middle.
    Engine::RectTransform& SwipedTransform;
    Engine::RectTransform& SelectedAreaObject;
  };

  explicit NavBarController(Widgets widgets) : widgets(std::move(widgets)) {}

  float HorizontalSnapSpeed = 15;

  /// The share of the remaining way that is covered in that time.
  [[nodiscard]] static float DampenFactor(float speed, float elapsed);

  /// Ignored while the highlight moves, and for the current screen or one that does not exist.
  void MoveByButton(int index);
  void OnButtonClicked(int index) { MoveByButton(index); }

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnLateUpdate(float deltaTime) override;

  [[nodiscard]] int LastIndex() const { return static_cast<int>(widgets.Screens.size()) - 1; }
  [[nodiscard]] int NearestScreen() const;
  void MoveHighlight(int index);
  void SettleOn(int index);

  Widgets widgets;
  float separatorWidth = 0;
  float unselectedButtonWidth = 0;
  float intervalX = 0;
  int currentScreenIndex = 0;
  std::optional<int> clickedButtonScreenIndex;
  std::optional<int> targetByButton;
  bool finishedEventFired = false;
  Engine::Tween selectedMoveTween;
  Engine::Tween selectedScaleTween;
};

}  // namespace UI
