#pragma once

#include "shell/screens/Wireframe.h"

namespace UI {

/// A page of the pager.
class ScreenView : public Engine::Component {
 public:
  /// By default its own object, and the nearest wireframe above it.
  Engine::Weak<Engine::SceneObject> Root;
  Engine::Weak<UI::Wireframe> Wireframe;

  /// From when the pager has settled on this page until it has settled on another.
  bool Focused = false;

  virtual void OnFocusIn() {}
  virtual void OnFocusOut() {}

 protected:
  void OnCreate() override;
};

/// A page that shows the player's data. It is brought up to date when it is enabled, and while it has the focus.
class PlayerScreenView : public ScreenView {
 public:
  void OnFocusIn() override;
  void OnFocusOut() override;

  /// Does nothing while the page is not enabled.
  void UpdateData();

 private:
  virtual void Refresh() = 0;

  void OnEnable() override;

  Base::Subscription playerChanges;
};

}  // namespace UI
