#pragma once

#include "base/Event.h"
#include "engine/scene/SceneObject.h"

namespace Traffic {

class IView {
 public:
  virtual ~IView() = default;
};

/// A piece of UI that is shown by activating its object.
class View : public Engine::Component, public IView {
 public:
  virtual void Show() { Object().SetActive(true); }
  virtual void Dismiss() { Object().SetActive(false); }
};

class ButtonView : public View {
 public:
  Base::Event<> Clicked;

  void Click() const { Clicked.Raise(); }
};

class BasePopupView : public View {
 public:
  Base::Event<> CTAClicked;
  Base::Event<> CloseClicked;

  void CTAClick() const { CTAClicked.Raise(); }
  void CloseClick() const { CloseClicked.Raise(); }
};

}  // namespace Traffic
