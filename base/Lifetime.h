#pragma once

// The project's lifetime idioms, for an answer or event that may come after its target is gone:
// - Owner::WhileAlive: a callback of what is not shared (a component, an object that subscribes in its constructor),
//   heard only on the thread that destroys it. An Owner's member coroutines are not resumed once it is gone either.
// - Weak: a plain pointer kept to such an Owner, which reads as null once the owner is gone.
// - Corvana::Platform::Weakly (Runtime/Core/Utilities/Weakly.h): a callback of a shared object, which may come on any
//   thread; it locks a weak pointer for the call, and may bind the call's first arguments.
// - Corvana::Platform::WeakLogger (Runtime/Core/Logging/SilentLogger.h): the logger, held by what the logger itself
//   sends or dispatches through, so that neither keeps the other; each line locks it.

#include <atomic>
#include <memory>
#include <utility>

namespace Base {

/// Tells whether an Owner still lives. A default one belongs to nobody and never ends.
class Lifeline {
 public:
  Lifeline() = default;

  [[nodiscard]] bool IsAlive() const { return !alive || alive->load(std::memory_order_acquire); }

 private:
  friend class Owner;
  explicit Lifeline(std::shared_ptr<const std::atomic<bool>> alive) : alive(std::move(alive)) {}

  std::shared_ptr<const std::atomic<bool>> alive;
};

/// The base of an object that answers may outlive: its member coroutines are not resumed, and its WhileAlive callbacks
/// are not called, once it is gone. That protects work on the thread that destroys the owner; work on another thread
/// must share what it needs, and a shared object's callback locks a weak pointer to it for the call instead.
class Owner {
 public:
  Owner(const Owner&) = delete;
  Owner& operator=(const Owner&) = delete;

  [[nodiscard]] Lifeline Life() const { return Lifeline(alive); }
  [[nodiscard]] bool IsAlive() const { return alive->load(std::memory_order_acquire); }

  template <class Callback>
  [[nodiscard]] auto WhileAlive(Callback callback) const {
    return [life = Life(), callback = std::move(callback)]<class... Args>(Args&&... args) mutable {
      if (life.IsAlive()) callback(std::forward<Args>(args)...);
    };
  }

 protected:
  Owner() = default;
  ~Owner() { EndLife(); }

  /// For an owner that stops working before its memory goes, or whose destructor can set callbacks off.
  void EndLife() { alive->store(false, std::memory_order_release); }

 private:
  std::shared_ptr<std::atomic<bool>> alive = std::make_shared<std::atomic<bool>>(true);
};

/// A pointer to an Owner that reads as null once the owner is gone.
template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(T* target) : target(target), life(target ? target->Life() : Lifeline()) {}

  [[nodiscard]] T* Get() const { return life.IsAlive() ? target : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }

 private:
  T* target = nullptr;
  Lifeline life;
};

}  // namespace Base
