#pragma once

#include <stdexcept>
#include <string>

#include "engine/Application.h"
#include "engine/scene/Assets.h"
#include "engine/scene/World.h"
#include "engine/tasks/Async.h"

// Components of which there is one. Those that make their own object name it, and their template, `T::FullName`.
namespace Jyv {

class BaseSingleton : public Engine::Component {
 protected:
  [[nodiscard]] static bool IsQuitting() {
    const auto* application = Engine::Application::CurrentOrNull();
    return !application || application->IsQuitting();
  }
};

/// Finds its instance in the loaded scenes.
template <class T>
class Singleton : public BaseSingleton {
 public:
  /// Null when there is none.
  [[nodiscard]] static T* Instance() {
    if (const auto* world = Engine::World::CurrentOrNull(); world && !instance) {
      instance = world->Root().GetInChildren<T>();
    }
    return instance.Get();
  }

  [[nodiscard]] static bool IsValid() { return static_cast<bool>(instance); }

  /// Forgets the instance, and leaves its object alone.
  static void Clear() { instance = {}; }

  /// Destroys the instance's object.
  static void Reset() {
    if (instance) instance->Object().Destroy();
  }

 protected:
  static void Spawn(const Engine::Template& build) {
    Engine::SceneObject& object = Engine::World::Current().ActiveScene().Instantiate(std::string(T::FullName), build);
    instance = object.Get<T>();
    if (!instance) object.Destroy();
  }

  static inline Engine::Weak<T> instance;
};

/// Creates its instance on first use.
template <class T>
class AutoCreateSingleton : public Singleton<T> {
 public:
  /// Null once the application is quitting and the instance has gone.
  [[nodiscard]] static T* Instance() {
    Create();
    return Singleton<T>::instance.Get();
  }

  static void Create() {
    if (BaseSingleton::IsQuitting() || Singleton<T>::IsValid()) return;
    Singleton<T>::Spawn([](Engine::SceneObject& object) { object.Add<T>(); });
  }
};

/// Makes its instance from an object template on first use.
template <class T>
class AutoLoadSingleton : public Singleton<T> {
 public:
  /// Null without a template that holds a T.
  [[nodiscard]] static T* Instance() {
    Create();
    return Singleton<T>::instance.Get();
  }

  static void Create() {
    if (!BaseSingleton::IsQuitting() && !Singleton<T>::IsValid()) Load();
  }

  /// Makes a new instance in the next frame, whether or not there is one.
  static Engine::Task<> CreateAsync() {
    co_await Engine::NextFrame();
    Load();
  }

 private:
  static void Load() {
    const std::string_view path = T::FullName.empty() ? "empty" : T::FullName;
    if (const auto* build = Engine::Assets::Current().Load<Engine::Template>(path)) Singleton<T>::Spawn(*build);
  }
};

/// A singleton of that kind which survives scene changes and refuses a twin.
template <class Kind>
class Managed : public Kind {
 protected:
  void OnCreate() override {
    if (Kind::IsValid()) throw std::logic_error("Duplicated manager");
    Engine::World::Current().KeepAcrossScenes(this->Object());
  }
};

template <class T>
using Manager = Managed<Singleton<T>>;
template <class T>
using AutoCreateManager = Managed<AutoCreateSingleton<T>>;
template <class T>
using AutoLoadManager = Managed<AutoLoadSingleton<T>>;

}  // namespace Jyv
