#pragma once

#include "engine/graphics/Renderers.h"
#include "game/board/GenericGrid.h"
#include "game/levels/Board.h"
#include "game/simulation/GameState.h"

namespace Traffic {

/// Shows a light as the game state has it: a stop line on its cell, and a post with a countdown on the verge ahead.
class TrafficLight : public GridElement {
 public:
  TrafficLight(int levelDataIndex, const BoardTrafficLight& light, const GameState& gameState)
      : LevelDataIndex(levelDataIndex), light(light), gameState(gameState) {}

  /// Around the post and its countdown, in the post's own space.
  static constexpr Base::Vector3 PostMiddle{0, 0, 0.22f};
  static constexpr Base::Vector2 PostSize{0.5f, 1.24f};

  const int LevelDataIndex;

  [[nodiscard]] const TrafficLightState& State() const { return gameState.TrafficLights[LevelDataIndex]; }
  /// The post.
  [[nodiscard]] Engine::SceneObject& Model() const { return *model; }

  /// The post stays upright on the screen. Throws std::invalid_argument for anything but quarter turns.
  void Rotate(int degrees);
  /// Moves the post further from the street, which its countdown would otherwise cover.
  void OffsetBelow();
  void ToggleFrozenLayer(bool isFrozen) { frozenLayer->SetActive(isFrozen); }

 private:
  void OnCreate() override;
  void OnLateUpdate(float deltaTime) override;

  void AddPost();

  const BoardTrafficLight& light;
  const GameState& gameState;
  Engine::SceneObject* model = nullptr;
  Engine::SceneObject* redLight = nullptr;
  Engine::SceneObject* greenLight = nullptr;
  Engine::SceneObject* frozenLayer = nullptr;
  Engine::TextRenderer* countDownText = nullptr;
  Engine::SpriteRenderer* stopLine = nullptr;
};

}  // namespace Traffic
