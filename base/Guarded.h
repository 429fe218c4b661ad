#pragma once

#include <mutex>
#include <utility>

namespace Base {

/// A value that threads share. Readers get a copy, so they never see half of a change.
template <class T>
class Guarded {
 public:
  Guarded() = default;
  explicit Guarded(T initial) : value(std::move(initial)) {}

  [[nodiscard]] T Get() const {
    const std::scoped_lock lock(mutex);
    return value;
  }

  /// Returns the old value.
  T Set(T newValue) {
    const std::scoped_lock lock(mutex);
    return std::exchange(value, std::move(newValue));
  }

  /// Calls the function with the value, under the lock: keep it short, and call nobody back from it.
  template <class Function>
  auto With(Function function) {
    const std::scoped_lock lock(mutex);
    return function(value);
  }

 private:
  mutable std::mutex mutex;
  T value{};
};

}  // namespace Base
