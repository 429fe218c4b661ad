#pragma once

#include <functional>
#include <memory>

#include "base/DateTime.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace Jyv::Core::Ntp {

/// The older HTTP clock, which nothing uses now: its sync is a routine that the caller runs. Main thread only.
class HTTPClock {
 public:
  /// Runs as the routine of the component it is given, and ends with it.
  using Routine = std::function<Engine::Task<>(Engine::Component& host)>;

  [[nodiscard]] bool IsReady() const { return reading->Ready; }
  [[nodiscard]] Base::DateTime GetServerTime() const { return reading->ServerTime; }

  /// Asks the time endpoint once the routine runs. A failure is a warning on the console.
  [[nodiscard]] Routine Sync() const;

  /// Called after each routine that brings a time.
  std::function<void()> OnReady;

 private:
  struct Reading {
    bool Ready = false;
    Base::DateTime ServerTime;
  };

  static Engine::Task<> Fetch(Engine::Weak<Engine::Component> host, std::shared_ptr<Reading> reading,
                              std::function<void()> onReady);

  std::shared_ptr<Reading> reading = std::make_shared<Reading>();
};

}  // namespace Jyv::Core::Ntp
