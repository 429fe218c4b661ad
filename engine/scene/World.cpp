/*
 * Holds the root of the scene tree and runs its components through the frame. A component enlists
 * when it is created, gets OnStart before the next phase in which it is enabled, and then stays on
 * the list of each phase it overrides. These lists hold bare pointers, so FreeDestroyed has to
 * clear them of dead components before it releases memory, and must not run while a list is being
 * walked.
 */
#include "engine/scene/World.h"

#include "base/Console.h"
#include "engine/loop/MainThread.h"
#include "engine/scene/Assets.h"
#include "engine/tasks/Async.h"

namespace Engine {

World::World() : survivors(root.AddChild("Survivors")) {}

SceneObject& World::ActiveScene() {
  if (!activeScene) {
    // The survivors' branch is the root's first child, so finding it last means that no scene is
    // loaded.
    SceneObject* const newest = root.Children().back();
    activeScene = newest != &survivors ? newest : &root.AddChild("Untitled");
  }
  return *activeScene;
}

Task<Weak<SceneObject>> World::LoadScene(std::string name, LoadMode mode) {
  // Waiting first means that the tree changes at a frame's start and not in the middle of the
  // caller's work.
  co_await NextFrame();
  const Template* build = Assets::Current().FindScene(name);
  if (!build) throw std::invalid_argument(fmt::format("There is no scene \"{}\".", name));
  // Comes after the lookup, so that an unknown name leaves the present scenes as they are.
  if (mode == LoadMode::Single) UnloadAllScenes();
  co_return &root.Instantiate(name, *build);
}

Task<> World::UnloadScene(Weak<SceneObject> scene) {
  co_await NextFrame();
  // The scene may have gone during the wait.
  if (scene) scene->Destroy();
}

Task<Weak<SceneObject>> World::Instantiate(std::string templateName, Weak<SceneObject> parent) {
  co_await NextFrame();
  const Template* build = Assets::Current().Load<Template>(templateName);
  // The result is null when the template is unknown or the parent has gone in the meantime.
  co_return build&& parent ? &parent->Instantiate(templateName, *build) : nullptr;
}

void World::SendMessage(std::string objectName, std::string method, std::string text) {
  MainThread::Post([objectName = std::move(objectName), method = std::move(method), text = std::move(text)] {
    SceneObject* const receiver = Current().Root().Find(objectName);
    if (!receiver || !receiver->Deliver(method, text)) {
      Base::Console::Warning("The message {} to \"{}\" has no receiver.", method, objectName);
    }
  });
}

void World::FreeDestroyed() {
  // A destructor can destroy more.
  while (!graveyard.empty()) {
    const auto isDestroyed = [](const Component* component) { return !component->IsAlive(); };
    std::erase_if(unstarted, isDestroyed);
    for (auto& list : phaseLists) std::erase_if(list, isDestroyed);
    // The graveyard is swapped for an empty one before anything is freed, so destructors that bury
    // more add to the new one, and the loop goes round again.
    std::exchange(graveyard, {}).clear();
  }
}

void World::DestroyEverything() {
  UnloadAllScenes();
  for (SceneObject* survivor : survivors.Children()) survivor->Destroy();
  FreeDestroyed();
}

void World::Enlist(Component& component) {
  unstarted.push_back(&component);
  // It joins every phase at first; the first run of a callback that isn't overridden marks the
  // phase as skipped.
  for (auto& list : phaseLists) list.push_back(&component);
}

void World::StartNewComponents() {
  // By index, because the list grows with what the components create.
  for (std::size_t i = 0; i < unstarted.size(); ++i) {
    Component& component = *unstarted[i];
    // A disabled component stays on the list and is started once it is enabled.
    if (!component.isEnabled) continue;
    component.isStarted = true;
    Base::Console::CallAndReport([&component] { component.OnStart(); });
  }
  std::erase_if(unstarted, [](const Component* component) { return component->isStarted; });
}

void World::RunPhase(Component::Phase phase, float deltaTime) {
  StartNewComponents();
  auto& list = phaseLists[phase];
  // Also by index, since callbacks can enlist more. Those are not started yet and return at once,
  // as do destroyed ones, which are disabled.
  for (std::size_t i = 0; i < list.size(); ++i) list[i]->RunPhase(phase, deltaTime);
  std::erase_if(list, [phase](const Component* component) { return component->skippedPhases[phase]; });
}

// Walks a copy, so a scene that a callback adds meanwhile is left alone. The survivors' branch
// marks the end and must stay a child of the root.
void World::UnloadAllScenes() {
  // The newest first, since it may lean on those loaded before it.
  for (auto scenes = root.Children(); scenes.back() != &survivors; scenes.pop_back()) scenes.back()->Destroy();
}

}  // namespace Engine
