#pragma once

#include <stop_token>
#include <type_traits>

#include "engine/tasks/Task.h"

// Waiting, and moving between threads. A stop token that fires ends the task with OperationCanceled.
namespace Engine {

/// Counted frame by frame in game time; it completes on the main thread. Any thread may start one.
Task<> Delay(Seconds duration, std::stop_token stop = {});

/// The same in real time, which neither the time scale nor a pause affects.
Task<> RealTimeDelay(Seconds duration, std::stop_token stop = {});

/// Completes at the start of the next frame.
Task<> NextFrame();

void ThrowIfCanceled(const std::stop_token& stop);

/// `co_await SwitchToMainThread();` goes straight on when it is there already, else in the next frame.
struct [[nodiscard]] SwitchToMainThread : std::suspend_always {
  [[nodiscard]] bool await_ready() const noexcept;

  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> coroutine) const {
    Post(Detail::Continuation(coroutine));
  }

 private:
  static void Post(Detail::Continuation continuation);
};

/// `co_await SwitchToWorker();` goes on in the worker pool. Nothing keeps an owner alive while the code runs there.
struct [[nodiscard]] SwitchToWorker : std::suspend_always {
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> coroutine) const {
    Post(Detail::Continuation(coroutine));
  }

 private:
  static void Post(Detail::Continuation continuation);
};

namespace Detail {

template <class Work>
Task<std::invoke_result_t<Work>> CallOnWorker(Work work, std::stop_token stop) {
  co_await SwitchToWorker();
  ThrowIfCanceled(stop);
  co_return work();
}

/// Completes on the main thread once the task has, however it ended.
template <class T>
Task<> Settled(Task<T> task) {
  try {
    co_await task;
  } catch (...) {  // NOLINT(bugprone-empty-catch): the task keeps its failure for the caller.
  }
  co_await SwitchToMainThread();
}

}  // namespace Detail

/// Calls the function in the worker pool and completes on the main thread.
template <class Work>
Task<std::invoke_result_t<Work>> RunOnWorker(Work work, std::stop_token stop = {}) {
  const auto call = Detail::CallOnWorker(std::move(work), stop);
  co_await Detail::Settled(call);
  ThrowIfCanceled(stop);
  co_return call.Result();
}

}  // namespace Engine
