/*
 * Keeps the scene tree and tells components when their place in it changes. Whatever can alter
 * whether an object is active ends in NotifyComponents, which lets each component below compare
 * its state with the tree. Destruction goes in steps: lives end, callbacks run, and the object
 * moves to the world's graveyard, so raw pointers held by callers further up the stack stay valid
 * until that is emptied.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/loop/Scheduler.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

/// Callbacks can change a list while it is being walked, so it is walked over a copy.
template <class T>
std::vector<T*> PointersTo(const std::vector<std::unique_ptr<T>>& owned) {
  std::vector<T*> pointers(owned.size());
  std::ranges::transform(owned, pointers.begin(), &std::unique_ptr<T>::get);
  return pointers;
}

// The item must be in the list. Ownership passes to the caller before the empty slot is erased, so
// the item itself stays where it is in memory.
template <class T>
std::unique_ptr<T> Extract(std::vector<std::unique_ptr<T>>& owned, T& item) {
  const auto position = std::ranges::find(owned, &item, &std::unique_ptr<T>::get);
  std::unique_ptr<T> extracted = std::move(*position);
  owned.erase(position);
  return extracted;
}

}  // namespace

SceneObject::SceneObject(std::string name, SceneObject* parent) : Name(std::move(name)), parent(parent) {}

SceneObject::~SceneObject() = default;

Transform SceneObject::InWorld() const { return parent ? parent->InWorld().Apply(Local) : Local; }

void SceneObject::SetPosition(Vector3 position) {
  Local.Position = parent ? parent->InWorld().Undo(position) : position;
}

void SceneObject::SetRotation(Quaternion rotation) {
  // The world rotation is the parent's times the local one, so the parent's inverse goes on the
  // left.
  Local.Rotation = parent ? glm::conjugate(parent->InWorld().Rotation) * rotation : rotation;
}

bool SceneObject::IsActive() const {
  // While a template is being built, its root counts as inactive, and through the recursion so
  // does all below it.
  return isActiveSelf && !isBeingBuilt && IsAlive() && (!parent || parent->IsActive());
}

void SceneObject::SetActive(bool active) {
  // Under an inactive parent the switch changes, but the components find nothing to do.
  if (std::exchange(isActiveSelf, active) != active) NotifyComponents();
}

void SceneObject::SetParent(SceneObject& newParent) {
  if (!IsAlive()) return;
  // Starts at the new parent itself, so moving an object into itself is refused too. The check
  // comes before the tree is touched.
  for (const SceneObject* above = &newParent; above; above = above->parent) {
    if (above == this) throw std::invalid_argument("An object can't be moved below itself.");
  }
  // The object becomes the last child, even when the parent stays the same.
  newParent.children.push_back(Extract(parent->children, *this));
  parent = &newParent;
  NotifyComponents();
}

std::vector<SceneObject*> SceneObject::Children() const { return PointersTo(children); }

int SceneObject::SiblingIndex() const {
  if (!parent) return 0;
  const auto& siblings = parent->children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

SceneObject& SceneObject::AddChild(std::string name) {
  return *children.emplace_back(std::make_unique<SceneObject>(std::move(name), this));
}

SceneObject& SceneObject::Instantiate(std::string name, const Template& build) {
  SceneObject& child = AddChild(std::move(name));
  child.isBeingBuilt = true;
  try {
    build(child);
  } catch (...) {
    // The components were still waiting to be created, so this calls no OnDestroy on them.
    child.Destroy();
    throw;
  }
  child.isBeingBuilt = false;
  // Only now are the components created and enabled, those of an object before those of its
  // children.
  child.NotifyComponents();
  return child;
}

void SceneObject::Destroy() {
  if (!IsAlive()) return;
  // All lives end before any callback runs, so that no OnDestroy can resume a neighbour that is about to go.
  std::vector<Component*> ended;
  EndLives(ended);
  for (Component* component : ended) component->Finish();
  // Only an object with a parent can be destroyed, since the parent's list is what owns it.
  World::Current().Bury(Extract(parent->children, *this));
  // A buried object may outlive its parent, so it must not keep the pointer. From here on InWorld
  // returns just the local transform.
  parent = nullptr;
}

void SceneObject::DestroyAfter(Seconds delay) {
  // Tied to the object's own life: if it is destroyed sooner, the call is dropped and the captured
  // pointer is never used.
  Scheduler::Current().GameTime.After(delay, [this] { Destroy(); }, Life());
}

SceneObject* SceneObject::Find(std::string_view name) const {
  for (const auto& child : children) {
    if (!child->isActiveSelf) continue;
    // Depth first: everything below one child is searched before the next child is looked at.
    if (SceneObject* found = child->Name == name ? child.get() : child->Find(name)) return found;
  }
  return nullptr;
}

bool SceneObject::Deliver(std::string_view method, const std::string& text) {
  bool isKnown = false;
  for (Component* component : PointersTo(components)) {
    // An earlier handler may have destroyed this component. The rest are still asked after one has
    // known the method.
    if (component->IsAlive() && component->OnMessage(method, text)) isKnown = true;
  }
  return isKnown;
}

void SceneObject::ThrowMissingComponent() const {
  throw std::logic_error("The object \"" + Name + "\" lacks a component that it needs.");
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
  Component& attached = *components.emplace_back(std::move(component));
  attached.object = this;
  // Needs the object set above, as OnCreate may use it. On an active object, OnCreate and OnEnable
  // run before Add returns.
  attached.FollowObject();
  return attached;
}

void SceneObject::Discard(Component& component) { World::Current().Bury(Extract(components, component)); }

void SceneObject::NotifyComponents() {
  // The object's own components come before its children, so a parent is created before what lies
  // below it.
  for (Component* component : PointersTo(components)) component->FollowObject();
  for (SceneObject* child : Children()) child->NotifyComponents();
}

void SceneObject::EndLives(std::vector<Component*>& ended) {
  EndLife();
  for (const auto& component : components) {
    // A component in the midst of its own Destroy is dead but still listed; that call finishes it,
    // so it must not be finished twice.
    if (!component->IsAlive()) continue;
    component->EndLife();
    ended.push_back(component.get());
  }
  for (const auto& child : children) child->EndLives(ended);
}

}  // namespace Engine
