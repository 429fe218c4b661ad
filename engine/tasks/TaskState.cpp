/*
 * Carries the outcome of a task to the coroutines that wait for it. A producer claims the state,
 * and Publish then stores the outcome and hands back the waiters, which are resumed directly or
 * posted to the main thread. Each waiter is a Continuation, which owns its suspended coroutine
 * until it is resumed or destroyed.
 */
#include "engine/tasks/TaskState.h"

#include <memory>

#include "base/Console.h"
#include "engine/loop/MainThread.h"
#include "engine/tasks/Task.h"

namespace Engine::Detail {
namespace {

bool IsCancellation(const std::exception_ptr& exception) {
  try {
    std::rethrow_exception(exception);
  } catch (const OperationCanceled&) {
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace

Continuation::~Continuation() {
  if (coroutine) coroutine.destroy();
}

void Continuation::Resume() {
  // Emptied first, because the coroutine may run to its end and free its own frame; the destructor
  // must not destroy it again.
  const auto suspended = std::exchange(coroutine, nullptr);
  if (owner.IsAlive()) {
    suspended.resume();
  } else {
    suspended.destroy();
  }
}

Job Continuation::ToJob() && {
  // A Continuation can only be moved; the shared pointer makes the lambda copyable. A job dropped
  // without running still destroys the coroutine.
  return [continuation = std::make_shared<Continuation>(std::move(*this))] { continuation->Resume(); };
}

TaskStateBase::~TaskStateBase() {
  if (exception && !isObserved && !IsCancellation(exception)) Base::Console::ReportUnhandled(exception);
}

void TaskStateBase::Complete(std::exception_ptr failure) {
  // The waiters run after Publish has released the mutex, so a resumed coroutine may await this
  // same task again.
  for (Waiter& waiter : Publish(std::move(failure))) {
    if (waiter.WasOnMainThread && !MainThread::IsCurrent()) {
      MainThread::Post(std::move(waiter.Coroutine).ToJob());
    } else {
      waiter.Coroutine.Resume();
    }
  }
}

void TaskStateBase::Abandon() noexcept {
  if (!Claim()) return;
  for (Waiter& waiter : Publish(std::make_exception_ptr(OperationCanceled()))) {
    MainThread::Post(std::move(waiter.Coroutine).ToJob());
  }
}

void TaskStateBase::RethrowFailure() {
  if (!isCompleted) throw std::logic_error("The task has not completed.");
  isObserved = true;
  if (exception) std::rethrow_exception(exception);
}

void TaskStateBase::Attach(Continuation continuation) {
  waiters.push_back({std::move(continuation), MainThread::IsCurrent()});
}

std::vector<TaskStateBase::Waiter> TaskStateBase::Publish(std::exception_ptr failure) {
  const Base::MutexLock lock(mutex);
  exception = std::move(failure);
  // Set after the exception, so that whoever reads true finds the outcome in place.
  isCompleted = true;
  return std::move(waiters);
}

}  // namespace Engine::Detail
