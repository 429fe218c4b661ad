#pragma once

#include <string>

#include "engine/graphics/Renderers.h"
#include "game/board/CarAnimation.h"
#include "game/board/GenericGrid.h"
#include "game/board/SmoothedPose.h"
#include "game/levels/Board.h"
#include "game/simulation/GameState.h"

namespace Traffic {

/// Shows a car or a bus as the game state has it. Its object stands on the front cell, with a collider that covers the
/// whole drawing.
class Car : public GridElement {
 public:
  Car(const BoardCar& car, const GameState& gameState)
      : LevelDataIndex(car.Data.Index), car(car), gameState(gameState) {}

  /// The path of the resource, an object template, that shows a manoeuvre.
  [[nodiscard]] static std::string ActionIndicatorPath(MovementType movementType);
  static void RegisterActionIndicators();

  const int LevelDataIndex;
  /// Each asks for a crash animation in the next frame.
  bool CollidedWithCarActive = false;
  bool CollidedWithCarPassive = false;

  [[nodiscard]] const CarSimulationState& SimulationState() const { return gameState.Cars[LevelDataIndex]; }
  [[nodiscard]] bool IsHighlighted() const { return gameState.IsHighlighted[LevelDataIndex]; }

  [[nodiscard]] Engine::Sprite Picture() const;
  /// Of the drawing, in cells and in the object's own space.
  [[nodiscard]] Base::Vector2 Size() const { return {1, LengthOf(car.Data.CarType)}; }
  [[nodiscard]] Base::Vector3 Middle() const { return {0, 0, (1 - Size().y) / 2}; }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnFixedUpdate(float deltaTime) override;
  void OnLateUpdate(float deltaTime) override;

  [[nodiscard]] const Pose& SteppedPose() const;
  void FollowPose();
  void ShowHighlight();
  void PlayAnimations();
  void CheckRenderersToBePulled();

  const BoardCar& car;
  const GameState& gameState;
  SmoothedPose pose;

  Engine::SpriteRenderer* shadow = nullptr;
  Engine::SpriteRenderer* highlight = nullptr;
  Engine::SpriteRenderer* body = nullptr;
  Engine::SceneObject* actionSlot = nullptr;
  CarAnimation* carAnimation = nullptr;

  bool wasMoving = false;
  bool isActionSlotDisabledManually = false;
};

}  // namespace Traffic
