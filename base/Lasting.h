#pragma once

#include <array>
#include <cstddef>
#include <new>
#include <utility>

namespace Base {

/// A value that is never destroyed, for a function-local static that another thread may use to the very end of the
/// process. The statics of a process are destroyed at exit in the reverse order of their construction, so one first
/// built after a thread started (the native client's, the transport's) is gone while that thread may still use it.
/// A thread that is joined before every static it uses is built needs none: say so where it is.
template <class T>
class Lasting {
 public:
  template <class... Arguments>
  explicit Lasting(Arguments&&... arguments) {
    ::new (storage.data()) T(std::forward<Arguments>(arguments)...);
  }
  Lasting(const Lasting&) = delete;
  Lasting& operator=(const Lasting&) = delete;
  ~Lasting() = default;

  [[nodiscard]] T& operator*() { return *std::launder(reinterpret_cast<T*>(storage.data())); }
  [[nodiscard]] const T& operator*() const { return *std::launder(reinterpret_cast<const T*>(storage.data())); }
  T* operator->() { return &**this; }
  const T* operator->() const { return &**this; }

 private:
  alignas(T) std::array<std::byte, sizeof(T)> storage;
};

}  // namespace Base
