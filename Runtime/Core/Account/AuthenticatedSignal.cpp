#include "Runtime/Core/Account/AuthenticatedSignal.h"

#include "Runtime/Core/Account/SignInWatch.h"

namespace Corvana::Platform {

AuthenticatedSignal::AuthenticatedSignal(IPlatformAccountManagerInternal& accountManager) {
  SignInWatch watch = WatchSignIn(accountManager, [authenticated = authenticated](const SignInEnd& end) {
    if (!end) authenticated.TrySetResult(true);
  });
  if (watch.Status == AuthenticationStatus::Authenticated) {
    authenticated.TrySetResult(true);
  } else {
    subscription = std::move(watch.Authenticated);
  }
}

}  // namespace Corvana::Platform
