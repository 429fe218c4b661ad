#pragma once

#include <memory>

#include "Runtime/Services/SafeDateTime/EmptyBehavior.h"
#include "Runtime/Services/SafeDateTime/ISafeDateTimeClock.h"
#include "Runtime/Services/SafeDateTime/SafeDateTimeClockSyncData.h"
#include "base/Lifetime.h"
#include "engine/tasks/Task.h"

namespace Corvana::Services::DateTime::Clock {

/// The maker's time endpoint over HTTPS, in whole seconds. Its requests run on a hidden object "HttpClock", which
/// outlasts every scene.
class HttpClock final : public ISafeDateTimeClock {
 public:
  HttpClock();

  [[nodiscard]] bool IsReady() const override { return reading->Ready; }
  void Sync() override;
  [[nodiscard]] Base::DateTime GetServerTime() const override { return reading->ServerTime; }
  [[nodiscard]] Base::TimeSpan GetReceivedAt() const override { return reading->ReceivedAt; }

  /// Told on the main thread at the end of each sync that begins while it is set.
  SyncHook OnFinishSync;

 private:
  /// What one sync found; a sync that a newer one has replaced fills one that nobody reads.
  struct Reading {
    bool Ready = false;
    Base::DateTime ServerTime;
    Base::TimeSpan ReceivedAt{0};
  };

  static Engine::Task<> Fetch(EmptyBehavior& host, std::shared_ptr<Reading> reading, SyncHook hook);

  Engine::Weak<EmptyBehavior> behaviour;
  std::shared_ptr<Reading> reading = std::make_shared<Reading>();
};

}  // namespace Corvana::Services::DateTime::Clock
