/*
 * Runs the timed flushes and ties them to the application's life. State changes go through Enter,
 * which stops the current run and, for Running, starts a new one. Run waits and then flushes,
 * until the service is gone or its token is stopped.
 */
#include "Runtime/Core/Threading/FlushLoop.h"

#include <algorithm>

#include "Runtime/Core/Utilities/Weakly.h"
#include "base/Console.h"
#include "engine/tasks/Async.h"

namespace Corvana::Platform {

void FlushLoop::Start(IPlatformApplicationEvents& applicationObserver) {
  const auto follow = [this](Base::Event<>& event, void (FlushLoop::*handler)()) {
    subscriptions.push_back(event.Subscribe(Weakly(shared_from_this(), handler)));
  };
  Resume();
  follow(applicationObserver.ApplicationEnteredBackground, &FlushLoop::OnApplicationEnteredBackground);
  follow(applicationObserver.ApplicationEnteredForeground, &FlushLoop::Resume);
  follow(applicationObserver.PlatformDisposed, &FlushLoop::OnPlatformDisposed);
}

Engine::Task<> FlushLoop::Run(std::weak_ptr<FlushLoop> weakSelf, std::stop_token stop) {
  auto self = weakSelf.lock();
  while (self) {
    const auto interval = std::max(self->FlushInterval(), ShortestInterval);
    // Released for the wait, or the loop would keep the service alive through it.
    self.reset();
    co_await Engine::RealTimeDelay(interval);
    co_await Engine::SwitchToWorker();
    // Checked after the wait, so a run that was paused meanwhile ends without another flush.
    if (stop.stop_requested()) break;

    self = weakSelf.lock();
    // A flush that throws is reported and does not end the loop.
    if (self) Base::Console::CallAndReport([&self] { self->Flush(); });
  }
}

void FlushLoop::Enter(State next) {
  Base::MutexLock lock(mutex);
  // A second Resume thus starts no second loop, and no call leads out of Ended.
  if (state == next || state == State::Ended) return;
  state = next;
  // Each run has a token of its own, so one that is still flushing can't outlast a pause and a quick resume.
  std::exchange(currentRun, {}).request_stop();
  const std::stop_token stop = currentRun.get_token();
  lock.unlock();

  if (next == State::Running) Run(weak_from_this(), stop).Forget();
}

void FlushLoop::OnApplicationEnteredBackground() {
  Pause();
  Flush();
}

void FlushLoop::OnPlatformDisposed() {
  Enter(State::Ended);
  Flush();
}

}  // namespace Corvana::Platform
