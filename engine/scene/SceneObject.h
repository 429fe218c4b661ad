#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace Engine {

/// Fills a new object with its components and children. Scenes are written the same way.
using Template = std::function<void(SceneObject&)>;

/// A node of the scene tree, which owns its components and its children. To refer to one that may be destroyed first,
/// hold a Weak.
class SceneObject final : public Base::Owner {
 public:
  explicit SceneObject(std::string name, SceneObject* parent = nullptr);
  ~SceneObject();

  std::string Name;
  /// Relative to the parent.
  Transform Local;

  [[nodiscard]] Transform InWorld() const;
  [[nodiscard]] Vector3 Position() const { return InWorld().Position; }
  void SetPosition(Vector3 position);
  void SetRotation(Quaternion rotation);

  /// True when this object and all above it are switched on.
  [[nodiscard]] bool IsActive() const;
  [[nodiscard]] bool IsActiveSelf() const { return isActiveSelf; }
  void SetActive(bool active);

  [[nodiscard]] SceneObject* Parent() const { return parent; }
  /// Keeps the local transform.
  void SetParent(SceneObject& newParent);
  /// A copy, so that the children may be destroyed along the way.
  [[nodiscard]] std::vector<SceneObject*> Children() const;
  [[nodiscard]] int SiblingIndex() const;

  SceneObject& AddChild(std::string name);

  /// Adds a child whose components are created only when the template has finished. If it throws, nothing is added.
  SceneObject& Instantiate(std::string name, const Template& build);

  /// Ends the object and all below it at once. Their memory stays valid until the end of the frame.
  void Destroy();
  void DestroyAfter(Seconds delay);

  template <std::derived_from<Component> T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }

  /// The first component that is a T; T may also be an interface.
  template <class T>
  [[nodiscard]] T* Get() const {
    for (const auto& component : components) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  /// For a component that can't work without another; throws std::logic_error when it is missing.
  template <class T>
  [[nodiscard]] T& Require() const {
    if (T* found = Get<T>()) return *found;
    ThrowMissingComponent();
  }

  template <class T>
  [[nodiscard]] std::vector<T*> GetAll() const {
    std::vector<T*> all;
    Collect(all);
    return all;
  }

  /// The nearest T on this object or above it.
  template <class T>
  [[nodiscard]] T* GetInParents() const {
    T* found = Get<T>();
    return found || !parent ? found : parent->GetInParents<T>();
  }

  /// Every T on this object and on the active objects below it, parents first.
  template <class T>
  [[nodiscard]] std::vector<T*> GetAllInChildren() const {
    std::vector<T*> all;
    CollectActive(all);
    return all;
  }

  template <class T>
  [[nodiscard]] T* GetInChildren() const {
    const auto all = GetAllInChildren<T>();
    return all.empty() ? nullptr : all.front();
  }

  /// The first active object of that name below this one.
  [[nodiscard]] SceneObject* Find(std::string_view name) const;

  /// Offers the message to each component. Returns whether any knew the method.
  bool Deliver(std::string_view method, const std::string& text);

 private:
  friend class Component;

  template <class T>
  void Collect(std::vector<T*>& all) const {
    for (const auto& component : components) {
      if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
    }
  }

  template <class T>
  void CollectActive(std::vector<T*>& all) const {
    Collect(all);
    for (const auto& child : children) {
      if (child->isActiveSelf) child->CollectActive(all);
    }
  }

  [[noreturn]] void ThrowMissingComponent() const;
  Component& Attach(std::unique_ptr<Component> component);
  void Discard(Component& component);
  void NotifyComponents();
  void EndLives(std::vector<Component*>& ended);

  SceneObject* parent;
  std::vector<std::unique_ptr<Component>> components;
  std::vector<std::unique_ptr<SceneObject>> children;
  bool isActiveSelf = true;
  bool isBeingBuilt = false;
};

}  // namespace Engine
