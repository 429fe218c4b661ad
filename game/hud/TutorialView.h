#pragma once

#include <string>

#include "engine/graphics/Camera.h"
#include "engine/ui/Widgets.h"
#include "game/board/LevelPresentation.h"
#include "game/ui/View.h"

namespace Traffic {

/// A lesson on a card, and a hand that taps the highlighted vehicle. It starts hidden, and takes no taps itself.
class TutorialView : public View {
 public:
  TutorialView(std::string lesson, const LevelPresentation& presentation, const Engine::Camera& camera)
      : lesson(std::move(lesson)), presentation(presentation), camera(camera) {}

 private:
  void OnCreate() override;
  void OnLateUpdate(float deltaTime) override;

  std::string lesson;
  const LevelPresentation& presentation;
  const Engine::Camera& camera;
  Engine::RectTransform* hand = nullptr;
};

}  // namespace Traffic
