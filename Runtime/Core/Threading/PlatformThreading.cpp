/*
 * Runs an action on the main thread or on a worker, after an optional delay. Run first settles the
 * options and wraps the action if it needs a Java attachment, then waits, switches threads and
 * calls it.
 */
#include "Runtime/Core/Threading/PlatformThreading.h"

#include "API/Logging/IPlatformLogger.h"
#include "engine/java/JavaBridge.h"
#include "engine/tasks/Async.h"

namespace Corvana::Platform {

Task<> PlatformThreading::Run(std::function<void()> action, Schedule schedule) {
  // Without options the action goes to the main thread.
  const DispatchOptions options = schedule.Options.value_or(DispatchOptions{ThreadType::Main});
  // Before the first wait: from then on nothing of this object is used, so it need not outlive the work.
  action = AttachFunctionInNativeThreadIfNeeded(std::move(action), options);

  if (schedule.DelayInMilliseconds) {
    co_await Engine::Delay(std::chrono::milliseconds(*schedule.DelayInMilliseconds), schedule.Cancellation);
  }

  if (options.ThreadType == ThreadType::Main) {
    co_await Engine::SwitchToMainThread();
    // Cancellation may come while the switch is pending, so it is checked right before the action.
    Engine::ThrowIfCanceled(schedule.Cancellation);
    action();
  } else if (options.ThreadType == ThreadType::Background) {
    co_await Engine::RunOnWorker(std::move(action), schedule.Cancellation);
  } else {
    throw std::out_of_range(fmt::format("Invalid thread type. (ThreadType {})", static_cast<int>(options.ThreadType)));
  }
}

std::function<void()> PlatformThreading::AttachFunctionInNativeThreadIfNeeded(std::function<void()> function,
                                                                              DispatchOptions options) const {
  if (!options.ShouldUseNativeThread) return function;
  if (options.ThreadType != ThreadType::Main) {
    return [function = std::move(function)] {
      // Lives until the function returns or throws, so the attachment covers the whole call.
      const Engine::JavaThreadAttachment attachment;
      function();
    };
  }

  // For the main thread the flag leads to a warning, not an error, and the function is returned
  // unwrapped.
  logger->LogWarning(
      "A function dispatched to the main thread was flagged to attach to native. Function will not attach to native "
      "but will continue to run on main thread.");
  return function;
}

}  // namespace Corvana::Platform
