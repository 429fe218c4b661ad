#pragma once

#include <functional>
#include <string>

#include "game/contract/Contract.h"
#include "shell/gameplay/ItemBar.h"
#include "shell/screens/NonDrawingButton.h"

namespace UI {

/// A booster's button, with its lock, stock and cooldown. Its place among its siblings says which item it stands for.
class ItemButton : public Engine::Component {
 public:
  struct Widgets {
    Engine::Image& IconImage;
    Engine::Text& BalanceLabel;
    Engine::SceneObject& CooldownObject;
    Engine::Image& CooldownImage;
    Engine::Text& CooldownText;
    Engine::SceneObject& BalanceObject;
    Engine::SceneObject& LockedOverlay;
    Engine::SceneObject& Highlight;
  };

  explicit ItemButton(const Widgets& widgets) : widgets(widgets) {}

  /// Uses the item, or offers one for coins when the stock is empty.
  void OnClick();

  void UpdateButton();
  void UpdateInteractivity();

  [[nodiscard]] bool IsHighlighted() const { return widgets.Highlight.IsActiveSelf(); }
  void ShowHighlight();
  void DismissHighlight() { widgets.Highlight.SetActive(false); }
  void ShowBalance();
  void DismissBalance();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnLateUpdate(float deltaTime) override;

  Engine::Task<> Use();
  Engine::Task<> OfferOneMore();

  [[nodiscard]] bool IsLocked() const { return itemAmount < 0; }

  Widgets widgets;
  NonDrawingButton* button = nullptr;
  ItemBar* itemBar = nullptr;
  std::string itemId;
  int itemAmount = 0;
  std::function<Metagame::CooldownState()> cooldownFunc;
  bool isCoolingDown = false;
  bool isHidingBalance = false;
};

}  // namespace UI
