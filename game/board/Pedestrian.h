#pragma once

#include "engine/graphics/Renderers.h"
#include "engine/physics/RigidBody.h"
#include "game/board/GenericGrid.h"
#include "game/board/SmoothedPose.h"
#include "game/simulation/GameState.h"

namespace Traffic {

/// Shows a pedestrian as the game state has it, until a vehicle throws it.
class Pedestrian : public GridElement {
 public:
  /// The body is the one on its object.
  Pedestrian(int levelDataIndex, const GameState& gameState, Engine::RigidBody& rigidBody)
      : LevelDataIndex(levelDataIndex), gameState(gameState), rigidBody(rigidBody) {}

  const int LevelDataIndex;

  [[nodiscard]] const PedestrianSimulationState& SimulationState() const {
    return gameState.Pedestrians[LevelDataIndex];
  }
  [[nodiscard]] Pose BodyPose() const { return {Object().Local.Position, Object().Local.Rotation}; }

  /// Lets the body loose, until a rewind takes it back.
  void Throw(Base::Vector3 impulse);
  void ToggleFrozenLayer(bool isFrozen) { frozenLayer->SetActive(isFrozen); }

 private:
  void OnCreate() override;
  void OnFixedUpdate(float deltaTime) override;
  void OnLateUpdate(float deltaTime) override;

  [[nodiscard]] Base::Vector3 BobbingScale() const;

  const GameState& gameState;
  Engine::RigidBody& rigidBody;
  SmoothedPose pose;
  Engine::SceneObject* figure = nullptr;
  Engine::SceneObject* frozenLayer = nullptr;
};

}  // namespace Traffic
