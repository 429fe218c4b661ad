#pragma once

#include <atomic>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "base/EntryGate.h"

namespace Engine {

template <class Service>
class Publication;

/// The base of an engine service of which one exists at a time, and which anyone can reach while it is published. A
/// service is published only once it is whole and withdrawn before its destruction begins (see Publication), so that
/// no thread reaches half of one.
template <class Service>
class Ambient {
 public:
  /// Keeps the service from being withdrawn while it lives: withdrawal waits for every pin to go. Hold one for the
  /// length of a call, never across a wait or a callback.
  class [[nodiscard]] Pinned {
   public:
    Pinned(Pinned&& other) noexcept : service(std::exchange(other.service, nullptr)) {}
    Pinned& operator=(Pinned&&) = delete;
    ~Pinned() {
      if (service) Unpin();
    }

    [[nodiscard]] explicit operator bool() const { return service != nullptr; }
    Service* operator->() const { return service; }
    Service& operator*() const { return *service; }

   private:
    friend class Ambient;
    explicit Pinned(Service* service) : service(service) {}

    Service* service;
  };

  Ambient(const Ambient&) = delete;
  Ambient& operator=(const Ambient&) = delete;

  /// On the thread that publishes and withdraws the service, which for the engine's own is the main thread. Any other
  /// thread pins it instead.
  [[nodiscard]] static Service& Current() {
    if (Service* service = CurrentOrNull()) return *service;
    throw NotRunning();
  }
  [[nodiscard]] static Service* CurrentOrNull() { return current.load(); }

  /// From any thread. Throws as Current does when none is published.
  [[nodiscard]] static Pinned Pin() {
    Pinned pinned = PinOrNull();
    if (!pinned) throw NotRunning();
    return pinned;
  }

  /// From any thread; empty when none is published.
  [[nodiscard]] static Pinned PinOrNull() {
    if (!pins.TryEnter()) return Pinned(nullptr);
    // A withdrawal that has begun waits for this pin, but what it withdraws must not be pinned anew.
    if (Service* const service = current.load()) return Pinned(service);
    Unpin();
    return Pinned(nullptr);
  }

 protected:
  Ambient() = default;
  ~Ambient() = default;

 private:
  friend class Publication<Service>;

  static std::logic_error NotRunning() { return std::logic_error("The engine is not running."); }

  static void Publish(Service& service) {
    Service* none = nullptr;
    if (!current.compare_exchange_strong(none, &service)) throw std::logic_error("The engine is already running.");
    pins.Open();
  }

  static void Withdraw() {
    current.store(nullptr);
    pins.Close();
  }

  static void Unpin() { pins.Leave(); }

  static inline std::atomic<Service*> current = nullptr;
  /// Open while a service is published.
  static inline Base::EntryGate pins{false};
};

/// Publishes a service that is fully built, for as long as it lives. Its owner makes it after the service and destroys
/// it before, so that the withdrawal comes before the service's destruction begins; the withdrawal waits for the calls
/// that other threads have pinned.
template <class Service>
class Publication {
 public:
  /// Throws std::logic_error when another service of the kind is published.
  explicit Publication(Service& service) { Ambient<Service>::Publish(service); }
  ~Publication() { Ambient<Service>::Withdraw(); }

  Publication(const Publication&) = delete;
  Publication& operator=(const Publication&) = delete;
};

namespace Detail {

template <class Service>
Service* AmbientServiceOf(Ambient<Service>*);

}  // namespace Detail

/// The kind under which a class derived from Ambient is published: Host for a host of a test.
template <class Concrete>
using AmbientService = std::remove_pointer_t<decltype(Detail::AmbientServiceOf(std::declval<Concrete*>()))>;

/// A service and its publication together, for an owner that holds the service itself.
template <class Concrete>
class Published {
 public:
  template <class... Arguments>
  explicit Published(Arguments&&... arguments) : service(std::forward<Arguments>(arguments)...) {}

  Concrete& operator*() { return service; }
  const Concrete& operator*() const { return service; }
  Concrete* operator->() { return &service; }
  const Concrete* operator->() const { return &service; }

 private:
  Concrete service;
  Publication<AmbientService<Concrete>> publication{service};
};

}  // namespace Engine
