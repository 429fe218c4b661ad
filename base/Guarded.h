#pragma once

#include <utility>

#include "base/Mutex.h"

namespace Base {

/// A value that threads share. Readers get a copy, so they never see half of a change.
template <class T>
class Guarded {
 public:
  Guarded() = default;
  explicit Guarded(T initial) : value(std::move(initial)) {}

  [[nodiscard]] T Get() const {
    const MutexLock lock(mutex);
    return value;
  }

  /// Returns the old value, which is the one to decide by when the act depends on what it replaced (taking what a
  /// buffer holds, claiming a flag): a Get before it is another lock, after which another thread may have set it.
  T Set(T newValue) {
    const MutexLock lock(mutex);
    return std::exchange(value, std::move(newValue));
  }

  /// Calls the function with the value, under the lock: keep it short, and call nobody back from it. A check and the
  /// act that depends on it go into one such call.
  template <class Function>
  auto With(Function function) {
    const MutexLock lock(mutex);
    return function(value);
  }

 private:
  mutable Mutex mutex;
  T value GUARDED_BY(mutex){};
};

}  // namespace Base
