#pragma once

#include "engine/scene/SceneObject.h"

namespace UI {

/// Opens and closes with its button; a tap beside it closes it too. Every level begins with it closed.
class SettingsPanel : public Engine::Component {
 public:
  SettingsPanel(Engine::SceneObject& clickOverlay, Engine::SceneObject& hiddenElements)
      : clickOverlay(clickOverlay), hiddenElements(hiddenElements) {}

  void OnClick() { SetOpen(!isOpen); }

 private:
  void OnEnable() override { SetOpen(false); }

  void SetOpen(bool open) {
    isOpen = open;
    clickOverlay.SetActive(open);
    hiddenElements.SetActive(open);
  }

  Engine::SceneObject& clickOverlay;
  Engine::SceneObject& hiddenElements;
  bool isOpen = false;
};

}  // namespace UI
