#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/tasks/TaskState.h"

namespace Engine {

/// Ends a task that was cancelled, or whose producer went away without answering. It is never reported as unhandled.
class OperationCanceled : public std::runtime_error {
 public:
  OperationCanceled() : std::runtime_error("The operation was canceled.") {}
};

template <class T>
class CompletionSource;

namespace Detail {
template <class T>
class Promise;
}

/// The outcome of work that is already under way. A coroutine that returns one starts at once.
///
/// - Copies share the outcome. Those who await it resume in the order they began to, inside the call that completes it,
///   except that one who waited on the main thread always resumes there.
/// - A member coroutine of a Base::Owner is destroyed, not resumed, once its owner is gone; its task is then cancelled.
/// - A failure that nobody looks at is reported to the console.
template <class T = void>
class [[nodiscard]] Task {
 public:
  using promise_type = Detail::Promise<T>;

  [[nodiscard]] bool IsCompleted() const { return state->IsCompleted(); }

  /// The value of a completed task, which lives as long as any copy of the task; throws what it failed with.
  decltype(auto) Result() const& {
    if constexpr (std::is_void_v<T>) {
      state->RethrowFailure();
    } else {
      return Held();
    }
  }
  /// A task that ends with the expression gives a copy, so that nothing can refer into it once it has gone:
  /// `for (auto& entry : Fetch().Result().Value())` is then safe.
  T Result() const&& {
    if constexpr (std::is_void_v<T>) {
      state->RethrowFailure();
    } else {
      return Held();
    }
  }

  /// Says that the work goes on with nobody waiting for it.
  void Forget() const {}

  // Never "ready", so that the owner is checked even when the awaited call has itself destroyed it.
  [[nodiscard]] bool await_ready() const noexcept { return false; }

  template <class Promise>
  bool await_suspend(std::coroutine_handle<Promise> coroutine) const {
    // A copy, because once attached the coroutine can finish on another thread and take this task with it.
    if (const auto shared = state; shared->TryAttach(coroutine)) return true;
    if (coroutine.promise().OwnerLife().IsAlive()) return false;
    coroutine.destroy();
    return true;
  }

  T await_resume() const { return Result(); }

 private:
  friend class CompletionSource<T>;
  explicit Task(std::shared_ptr<Detail::TaskState<T>> state) : state(std::move(state)) {}

  [[nodiscard]] const auto& Held() const {
    state->RethrowFailure();
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): a completed task that did not fail holds its value.
    return *state->Value;
  }

  std::shared_ptr<Detail::TaskState<T>> state;
};

/// The producer's end of a task. Any thread may answer; the first answer holds and later ones return false. When the
/// last copy goes unanswered, the task is cancelled.
template <class T = void>
class CompletionSource {
 public:
  [[nodiscard]] Task<T> GetTask() const { return Task<T>(producer->State); }

  bool TrySetResult(Detail::ValueOf<T> value) const {
    // A copy, because a continuation may destroy this source.
    const auto state = producer->State;
    if (!state->Claim()) return false;
    state->Value.emplace(std::move(value));
    state->Complete(nullptr);
    return true;
  }

  bool TrySetResult() const
    requires std::is_void_v<T>
  {
    return TrySetResult({});
  }

  bool TrySetException(std::exception_ptr exception) const {
    const auto state = producer->State;
    if (!state->Claim()) return false;
    state->Complete(std::move(exception));
    return true;
  }

  bool TrySetCanceled() const { return TrySetException(std::make_exception_ptr(OperationCanceled())); }

 private:
  struct Producer {
    ~Producer() { State->Abandon(); }
    std::shared_ptr<Detail::TaskState<T>> State = std::make_shared<Detail::TaskState<T>>();
  };

  std::shared_ptr<Producer> producer = std::make_shared<Producer>();
};

namespace Detail {

template <class T>
class PromiseBase {
 public:
  PromiseBase() = default;

  /// The compiler passes a member coroutine's object first.
  template <class Self, class... Args>
    requires std::is_base_of_v<Base::Owner, std::remove_cvref_t<Self>>
  explicit PromiseBase(Self& self, Args&...) : ownerLife(self.Life()) {}

  [[nodiscard]] const Lifeline& OwnerLife() const { return ownerLife; }

  Task<T> get_return_object() const { return source.GetTask(); }
  [[nodiscard]] std::suspend_never initial_suspend() const noexcept { return {}; }
  void unhandled_exception() { exception = std::current_exception(); }

  [[nodiscard]] auto final_suspend() noexcept {
    struct Finish : std::suspend_always {
      // The frame goes first: whoever resumes finds the coroutine's arguments and locals released.
      void await_suspend(std::coroutine_handle<> coroutine) const noexcept {
        PromiseBase finished = std::move(*Promise);
        coroutine.destroy();
        if (finished.exception) {
          finished.source.TrySetException(std::move(finished.exception));
        } else {
          // NOLINTNEXTLINE(bugprone-unchecked-optional-access): one that ended without a failure returned its value.
          finished.source.TrySetResult(std::move(*finished.value));
        }
      }
      PromiseBase* Promise;
    };
    return Finish{{}, this};
  }

 protected:
  std::optional<ValueOf<T>> value;

 private:
  CompletionSource<T> source;
  Lifeline ownerLife;
  std::exception_ptr exception;
};

template <class T>
class Promise : public PromiseBase<T> {
 public:
  using PromiseBase<T>::PromiseBase;
  void return_value(T result) { this->value.emplace(std::move(result)); }
};

template <>
class Promise<void> : public PromiseBase<void> {
 public:
  using PromiseBase::PromiseBase;
  void return_void() { value.emplace(); }
};

}  // namespace Detail
}  // namespace Engine
