#pragma once

#include <atomic>
#include <memory>
#include <utility>

namespace Engine {

/// The handle of a call that waits for its time. Dropping the handle does not cancel the call.
class TimedCall {
 public:
  TimedCall() = default;
  explicit TimedCall(std::weak_ptr<std::atomic<bool>> isPending) : isPending(std::move(isPending)) {}

  void Cancel() const {
    if (const auto flag = isPending.lock()) *flag = false;
  }

 private:
  std::weak_ptr<std::atomic<bool>> isPending;
};

}  // namespace Engine
