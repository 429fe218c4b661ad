#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace Corvana::Platform {

/// A handler that calls a member of a service, or a callable that takes the service, while that lives, and keeps it
/// alive only for the call. This is how a shared object's callback must not outlive it: the lock holds across threads,
/// since an event may be raised on one thread while its subscriber is dropped on another. Base::Owner::WhileAlive is
/// for what is not shared (a component, an object that subscribes in its constructor) and hears its callbacks only on
/// the thread that destroys it.
template <class Service, class Member>
[[nodiscard]] auto Weakly(std::weak_ptr<Service> service, Member member) {
  return [weak = std::move(service), member = std::move(member)]<class... Args>(Args&&... args) {
    if (const auto alive = weak.lock()) std::invoke(member, *alive, std::forward<Args>(args)...);
  };
}

template <class Service, class Member>
[[nodiscard]] auto Weakly(const std::shared_ptr<Service>& service, Member member) {
  return Weakly(std::weak_ptr(service), std::move(member));
}

}  // namespace Corvana::Platform
