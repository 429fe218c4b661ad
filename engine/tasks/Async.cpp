/*
 * Builds awaitable delays and thread switches from the scheduler, the main thread's queue and the
 * worker pool. A delay's timed call and its stop callback share one CompletionSource, and
 * whichever comes first settles the task.
 */
#include "engine/tasks/Async.h"

#include "engine/loop/MainThread.h"
#include "engine/loop/Scheduler.h"
#include "engine/tasks/WorkerPool.h"

namespace Engine {
namespace {

Task<> DelayOn(Timeline& timeline, Seconds duration, std::stop_token stop) {
  const CompletionSource<> elapsed;
  // The timed call owns the stop callback, so neither outlives the wait.
  auto onStop = std::make_shared<std::stop_callback<Job>>(std::move(stop), [elapsed] { elapsed.TrySetCanceled(); });
  timeline.After(duration, [elapsed, onStop = std::move(onStop)] { elapsed.TrySetResult(); });
  return elapsed.GetTask();
}

}  // namespace

Task<> Delay(Seconds duration, std::stop_token stop) {
  return DelayOn(Scheduler::Pin()->GameTime, duration, std::move(stop));
}

Task<> RealTimeDelay(Seconds duration, std::stop_token stop) {
  return DelayOn(Scheduler::Pin()->RealTime, duration, std::move(stop));
}

Task<> NextFrame() {
  const CompletionSource<> begun;
  MainThread::Post([begun] { begun.TrySetResult(); });
  return begun.GetTask();
}

void ThrowIfCanceled(const std::stop_token& stop) {
  if (stop.stop_requested()) throw OperationCanceled();
}

// When true, the coroutine goes on at once without passing through the queue.
bool SwitchToMainThread::await_ready() const noexcept { return MainThread::IsCurrent(); }

void SwitchToMainThread::Post(Detail::Continuation continuation) { MainThread::Post(std::move(continuation).ToJob()); }

void SwitchToWorker::Post(Detail::Continuation continuation) {
  if (const auto pool = WorkerPool::PinOrNull()) return pool->Post(std::move(continuation).ToJob());
  // Without a pool, the continuation is handed to the main thread to abandon, not run here on the
  // caller's thread.
  MainThread::Abandon(std::move(continuation).ToJob());
}

}  // namespace Engine
