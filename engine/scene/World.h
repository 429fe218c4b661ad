#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ambient.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"

namespace Engine {

enum class LoadMode { Single, Additive };

/// The loaded scenes, each an object named after its scene, and the components' callbacks frame by frame.
class World : public Ambient<World> {
 public:
  World();

  /// Holds every scene, and the objects that survive them.
  [[nodiscard]] const SceneObject& Root() const { return root; }

  /// Where objects without a parent of their own belong.
  [[nodiscard]] SceneObject& ActiveScene();
  void SetActiveScene(SceneObject& scene) { activeScene = &scene; }

  void KeepAcrossScenes(SceneObject& object) { object.SetParent(survivors); }

  // These three do their work in the next frame, and complete before any new component starts.

  /// A scene loaded in single mode replaces the others and becomes the active one. Fails for an unknown name, and
  /// with whatever the scene's template throws.
  Task<Weak<SceneObject>> LoadScene(std::string name, LoadMode mode);
  Task<> UnloadScene(Weak<SceneObject> scene);
  /// Null when no template has that name, or when the parent has gone meanwhile.
  Task<Weak<SceneObject>> Instantiate(std::string templateName, Weak<SceneObject> parent);

  /// From any thread. The first active object of that name gets the message in the next frame.
  static void SendMessage(std::string objectName, std::string method, std::string text);

  // The loop's side.
  void FixedUpdate(float deltaTime) { RunPhase(Component::FixedUpdate, deltaTime); }
  void Update(float deltaTime) { RunPhase(Component::Update, deltaTime); }
  void LateUpdate(float deltaTime) { RunPhase(Component::LateUpdate, deltaTime); }
  void LayOut() { RunPhase(Component::Layout, 0); }
  void FreeDestroyed();
  void DestroyEverything();

 private:
  friend class Component;
  friend class SceneObject;

  void Enlist(Component& component);
  void Bury(std::shared_ptr<void> destroyed) { graveyard.push_back(std::move(destroyed)); }
  void StartNewComponents();
  void RunPhase(Component::Phase phase, float deltaTime);
  void UnloadAllScenes();

  SceneObject root{"World"};
  SceneObject& survivors;
  Weak<SceneObject> activeScene;
  std::vector<Component*> unstarted;
  std::array<std::vector<Component*>, Component::PhaseCount> phaseLists;
  std::vector<std::shared_ptr<void>> graveyard;
};

}  // namespace Engine
