#pragma once

#include <atomic>
#include <coroutine>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "base/Mutex.h"
#include "engine/Basics.h"

// The workings of Task; nothing outside this folder needs them.
namespace Engine::Detail {

/// Owns a suspended coroutine. One that is dropped, or whose owner has gone, is destroyed instead of resumed.
class Continuation {
 public:
  template <class Promise>
  explicit Continuation(std::coroutine_handle<Promise> coroutine)
      : coroutine(coroutine), owner(coroutine.promise().OwnerLife()) {}
  Continuation(Continuation&& other) noexcept
      : coroutine(std::exchange(other.coroutine, nullptr)), owner(std::move(other.owner)) {}
  ~Continuation();

  void Resume();

  /// The job that resumes it.
  [[nodiscard]] Job ToJob() &&;

 private:
  std::coroutine_handle<> coroutine;
  Lifeline owner;
};

/// What the producer of a task and those who await it share.
class TaskStateBase {
 public:
  [[nodiscard]] bool IsCompleted() const { return isCompleted; }

  /// True for the first caller only, who must then call Complete.
  [[nodiscard]] bool Claim() { return !isClaimed.exchange(true); }
  void Complete(std::exception_ptr failure);

  /// Cancels a task that lost its producer. That happens inside destructors, so those who wait resume a frame later.
  void Abandon() noexcept;

  /// Takes the coroutine over, unless the task has completed.
  template <class Promise>
  [[nodiscard]] bool TryAttach(std::coroutine_handle<Promise> coroutine) {
    const Base::MutexLock lock(mutex);
    if (!isCompleted) Attach(Continuation(coroutine));
    return !isCompleted;
  }

  void RethrowFailure();

 protected:
  ~TaskStateBase();

 private:
  struct Waiter {
    Continuation Coroutine;
    bool WasOnMainThread;
  };

  void Attach(Continuation continuation) REQUIRES(mutex);
  std::vector<Waiter> Publish(std::exception_ptr failure);

  Base::Mutex mutex;
  std::vector<Waiter> waiters GUARDED_BY(mutex);
  /// Set once under the lock as the task completes, and read only once isCompleted says so.
  std::exception_ptr exception;
  std::atomic<bool> isClaimed = false;
  std::atomic<bool> isCompleted = false;
  std::atomic<bool> isObserved = false;
};

template <class T>
using ValueOf = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <class T>
struct TaskState final : TaskStateBase {
  std::optional<ValueOf<T>> Value;
};

}  // namespace Engine::Detail
