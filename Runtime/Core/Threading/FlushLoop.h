#pragma once

#include <chrono>
#include <memory>
#include <stop_token>
#include <vector>

#include "Runtime/Core/ApplicationEvents/PlatformApplicationEvents.h"
#include "base/Mutex.h"
#include "engine/tasks/Task.h"

namespace Corvana::Platform {

/// The base of a service that gathers records and sends them at an interval of real time, from a worker. It flushes at
/// once and rests when the application goes to the background, and flushes and ends when the SDK is disposed. The loop
/// does not keep the service alive.
class FlushLoop : public std::enable_shared_from_this<FlushLoop> {
 public:
  /// A shorter interval counts as this long.
  static constexpr std::chrono::milliseconds ShortestInterval{100};

  virtual ~FlushLoop() = default;

  /// Once, when a shared pointer owns the service.
  void Start(IPlatformApplicationEvents& applicationObserver);

  // Any thread may call these.
  void Pause() { Enter(State::Paused); }
  void Resume() { Enter(State::Running); }

 private:
  enum class State { Paused, Running, Ended };

  /// Asked anew for each round.
  [[nodiscard]] virtual std::chrono::milliseconds FlushInterval() const = 0;
  /// Called on any thread, possibly on two at once.
  virtual void Flush() = 0;

  static Engine::Task<> Run(std::weak_ptr<FlushLoop> weakSelf, std::stop_token stop);

  void Enter(State next);
  void OnApplicationEnteredBackground();
  void OnPlatformDisposed();

  Base::Mutex mutex;
  State state GUARDED_BY(mutex) = State::Paused;
  std::stop_source currentRun GUARDED_BY(mutex);
  std::vector<Base::Subscription> subscriptions;
};

}  // namespace Corvana::Platform
