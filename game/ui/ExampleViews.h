/*
 * Shows and hides views by switching their objects on and off, with a screen that also hands out
 * the sub-view it was built with. IView declares no Show or Dismiss, so callers need the concrete
 * type.
 */
#pragma once

#include "game/ui/View.h"

// Samples of views that implement IView without deriving from View.
namespace Traffic::Example {

class SubFeatureAView : public Engine::Component, public IView {
 public:
  void Show() { Object().SetActive(true); }
  void Dismiss() { Object().SetActive(false); }
};

class SubFeatureBView : public Engine::Component, public IView {
 public:
  void Show() { Object().SetActive(true); }
  void Dismiss() { Object().SetActive(false); }
};

class FeatureAScreenView : public Engine::Component, public IView {
 public:
  explicit FeatureAScreenView(Example::SubFeatureAView& subFeatureAView) : subFeatureAView(subFeatureAView) {}

  // The type is qualified because this method's name hides it inside the class.
  [[nodiscard]] Example::SubFeatureAView& SubFeatureAView() const { return subFeatureAView; }

  void Show() { Object().SetActive(true); }
  void Dismiss() { Object().SetActive(false); }

 private:
  // Not owned: the sub-view must outlive this screen.
  Example::SubFeatureAView& subFeatureAView;
};

}  // namespace Traffic::Example
