#pragma once

#include <optional>

#include "engine/graphics/Renderers.h"
#include "game/board/SmoothedPose.h"
#include "game/levels/Board.h"
#include "game/simulation/ElementStates.h"

namespace Traffic {

/// Shows the flight in one helicopter slot, and nothing while the slot is empty.
class Helicopter : public Engine::Component {
 public:
  Helicopter(const std::optional<HelicopterState>& slot, const Board& board) : slot(slot), board(board) {}

 private:
  void OnCreate() override;
  void OnFixedUpdate(float deltaTime) override;
  void OnLateUpdate(float deltaTime) override;

  const std::optional<HelicopterState>& slot;
  const Board& board;
  std::optional<SmoothedPose> pose;
  Engine::SceneObject* craft = nullptr;
  Engine::SpriteRenderer* shadow = nullptr;
  Engine::SpriteRenderer* body = nullptr;
  Engine::SpriteRenderer* helices = nullptr;
};

}  // namespace Traffic
