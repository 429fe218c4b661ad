#include "Runtime/Core/Account/SignInWatch.h"

#include <atomic>
#include <memory>

namespace Corvana::Platform {

SignInWatch WatchSignIn(IPlatformAccountManagerInternal& accountManager,
                        const std::function<void(const SignInEnd&)>& ended) {
  SignInWatch watch;
  watch.Authenticated = accountManager.OnAuthenticated().Subscribe([ended] { ended(std::nullopt); });
  watch.Failed = accountManager.OnFailedToAuthenticate().Subscribe(
      [ended](IPlatformAccountError& error) { ended(PlatformAccountError(error)); });
  watch.Status = accountManager.AuthenticationStatus();
  return watch;
}

Base::Subscription OnceAuthenticated(IPlatformAccountManagerInternal& accountManager, std::function<void()> action) {
  // The status and the report may both tell of one authentication.
  const auto runOnce = [isPending = std::make_shared<std::atomic<bool>>(true), action = std::move(action)] {
    if (isPending->exchange(false)) action();
  };
  SignInWatch watch = WatchSignIn(accountManager, [runOnce](const SignInEnd& end) {
    if (!end) runOnce();
  });
  if (watch.Status != AuthenticationStatus::Authenticated) return std::move(watch.Authenticated);
  runOnce();
  return {};
}

}  // namespace Corvana::Platform
