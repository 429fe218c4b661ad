#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace Corvana::Platform {

/// A handler that calls a member of a service while that lives, and keeps it alive only for the call. Services
/// subscribe through this, since an event may be raised on one thread while its subscriber is dropped on another.
template <class Service, class Member>
[[nodiscard]] auto Weakly(const std::shared_ptr<Service>& service, Member member) {
  return [weak = std::weak_ptr(service), member]<class... Args>(Args&&... args) {
    if (const auto alive = weak.lock()) std::invoke(member, *alive, std::forward<Args>(args)...);
  };
}

}  // namespace Corvana::Platform
