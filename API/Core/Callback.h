#pragma once

#include <functional>
#include <utility>

namespace Corvana::Platform {

/// How an operation answers. An empty one is allowed everywhere, and means that nobody wants that answer.
template <class... Values>
using Callback = std::function<void(const Values&...)>;

/// Calls a callback unless it is empty.
template <class Signature, class... Args>
void Notify(const std::function<Signature>& callback, Args&&... args) {
  if (callback) callback(std::forward<Args>(args)...);
}

}  // namespace Corvana::Platform
