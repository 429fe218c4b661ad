#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <type_traits>
#include <utility>

#include "engine/tasks/Task.h"

namespace Corvana::Platform {

using Engine::Task;

enum class ThreadType { Main = 0, Background = 1 };

struct DispatchOptions {
  Platform::ThreadType ThreadType = Platform::ThreadType::Background;
  /// Attaches the worker to the Java virtual machine around the work.
  bool ShouldUseNativeThread = false;
};

/// Moves work to a thread; without options that is the main thread, where work dispatched from there runs inside the
/// call. Nothing is thrown: the task carries the work's result, its exception, or the cancellation. Any thread may
/// call.
class IPlatformThreading {
 public:
  virtual ~IPlatformThreading() = default;

  template <std::invocable Work>
  auto Dispatch(Work work, std::optional<DispatchOptions> options = {}, std::stop_token cancellation = {}) {
    return ResultOf(std::move(work), {.Options = options, .Cancellation = std::move(cancellation)});
  }

  /// The wait is in game time.
  template <std::invocable Work>
  auto DispatchAfter(int milliseconds, Work work, std::optional<DispatchOptions> options = {},
                     std::stop_token cancellation = {}) {
    return ResultOf(std::move(work), {milliseconds, options, std::move(cancellation)});
  }

 protected:
  struct Schedule {
    std::optional<int> DelayInMilliseconds{};
    std::optional<DispatchOptions> Options{};
    std::stop_token Cancellation{};
  };

 private:
  virtual Task<> Run(std::function<void()> action, Schedule schedule) = 0;

  template <class Work, class Value = std::invoke_result_t<Work>>
  Task<Value> ResultOf(Work work, Schedule schedule) {
    if constexpr (std::is_void_v<Value>) {
      co_await Run(std::move(work), std::move(schedule));
    } else {
      const auto value = std::make_shared<std::optional<Value>>();
      co_await Run([value, work = std::move(work)]() mutable { value->emplace(work()); }, std::move(schedule));
      // NOLINTNEXTLINE(bugprone-unchecked-optional-access): Run has run the work, which filled it, or has thrown.
      co_return std::move(**value);
    }
  }
};

}  // namespace Corvana::Platform
