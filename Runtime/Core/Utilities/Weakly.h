#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace Corvana::Platform {

/// A handler that calls a member of a service, or a callable that takes the service, while that lives, and keeps it
/// alive only for the call. The arguments bound here come first, then the handler's own: a request's answer is
/// `Weakly(self, &Handler::Answered, request)`. This is how a shared object's callback must not outlive it: the lock
/// holds across threads, since an event may be raised on one thread while its subscriber is dropped on another.
/// Base::Owner::WhileAlive is for what is not shared (a component, an object that subscribes in its constructor) and
/// hears its callbacks only on the thread that destroys it.
///
/// It does not fit a callback that must still act once the service is gone (answer the caller, refuse by throwing),
/// one that gives a value, or one that finds its target only when it is called: those lock by hand.
template <class Service, class Member, class... Bound>
[[nodiscard]] auto Weakly(std::weak_ptr<Service> service, Member member, Bound... bound) {
  return [weak = std::move(service), member = std::move(member),
          ... bound = std::move(bound)]<class... Args>(Args&&... args) {
    if (const auto alive = weak.lock()) std::invoke(member, *alive, bound..., std::forward<Args>(args)...);
  };
}

template <class Service, class Member, class... Bound>
[[nodiscard]] auto Weakly(const std::shared_ptr<Service>& service, Member member, Bound... bound) {
  return Weakly(std::weak_ptr(service), std::move(member), std::move(bound)...);
}

}  // namespace Corvana::Platform
