#pragma once

#include <atomic>
#include <stdexcept>

namespace Engine {

/// The base of an engine service of which one exists at a time, and which anyone can reach while it does.
template <class Service>
class Ambient {
 public:
  Ambient(const Ambient&) = delete;
  Ambient& operator=(const Ambient&) = delete;

  [[nodiscard]] static Service& Current() {
    if (Service* service = CurrentOrNull()) return *service;
    throw std::logic_error("The engine is not running.");
  }

  [[nodiscard]] static Service* CurrentOrNull() { return static_cast<Service*>(current.load()); }

 protected:
  Ambient() {
    Ambient* none = nullptr;
    if (!current.compare_exchange_strong(none, this)) throw std::logic_error("The engine is already running.");
  }
  ~Ambient() { current = nullptr; }

 private:
  static inline std::atomic<Ambient*> current = nullptr;
};

}  // namespace Engine
