#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "base/Mutex.h"

namespace Base {

/// Keeps a handler subscribed for as long as it is held. It may outlive its event.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> unsubscribe) : unsubscribe(std::move(unsubscribe)) {}
  Subscription(Subscription&& other) noexcept : unsubscribe(std::exchange(other.unsubscribe, nullptr)) {}
  Subscription& operator=(Subscription other) noexcept {
    unsubscribe.swap(other.unsubscribe);
    return *this;
  }
  ~Subscription() { Reset(); }

  void Reset() {
    if (const auto pending = std::exchange(unsubscribe, nullptr)) pending();
  }

 private:
  std::function<void()> unsubscribe;
};

/// Handlers, called in the order they subscribed. Any thread may subscribe, unsubscribe and raise. Unsubscribing does
/// not wait for a call that another thread has already begun.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  Subscription Subscribe(Handler handler) {
    const auto slot = std::make_shared<Slot>(std::move(handler));
    const MutexLock lock(shared->Mutex);
    shared->Slots.push_back(slot);
    return Subscription([weakShared = std::weak_ptr(shared), slot] {
      slot->IsSubscribed = false;
      if (const auto event = weakShared.lock()) {
        const MutexLock removal(event->Mutex);
        std::erase(event->Slots, slot);
      }
    });
  }

  /// A handler may destroy the event. One that subscribes meanwhile waits for the next time, one that unsubscribes is
  /// skipped, and one that throws ends the round.
  void Raise(const Args&... args) const {
    for (const auto& slot : CopyOfSlots()) {
      if (slot->IsSubscribed) slot->Call(args...);
    }
  }

  [[nodiscard]] std::size_t HandlerCount() const {
    const MutexLock lock(shared->Mutex);
    return shared->Slots.size();
  }

 private:
  struct Slot {
    explicit Slot(Handler handler) : Call(std::move(handler)) {}
    Handler Call;
    std::atomic<bool> IsSubscribed = true;
  };
  struct Shared {
    Base::Mutex Mutex;
    std::vector<std::shared_ptr<Slot>> Slots GUARDED_BY(Mutex);
  };

  std::vector<std::shared_ptr<Slot>> CopyOfSlots() const {
    const MutexLock lock(shared->Mutex);
    return shared->Slots;
  }

  std::shared_ptr<Shared> shared = std::make_shared<Shared>();
};

}  // namespace Base
