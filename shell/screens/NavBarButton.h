#pragma once

#include "engine/ui/Layout.h"
#include "shell/screens/NonDrawingButton.h"

namespace UI {

/// A button of the navigation bar. The selected one is twice as wide, lifts its picture and shows its label.
class NavBarButton : public NonDrawingButton {
 public:
  NavBarButton(Engine::RectTransform& label, Engine::RectTransform& image, Engine::LayoutElement& layoutElement)
      : label(label), image(image), layoutElement(layoutElement) {}

  /// Forced, it takes the pose at once.
  void Selected(bool forced);
  void UnSelected(bool forced);

 private:
  struct Pose {
    float FlexibleWidth;
    float ImageScale;
    float ImageY;
    float LabelY;
  };

  [[nodiscard]] Engine::Sequence MoveTo(Pose target);
  void Play(const Engine::Sequence& sequence, bool forced);

  Engine::RectTransform& label;
  Engine::RectTransform& image;
  Engine::LayoutElement& layoutElement;
  Engine::Tween move;
};

}  // namespace UI
