#include "Runtime/Core/Account/SignInWatch.h"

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

}  // namespace Corvana::Platform
