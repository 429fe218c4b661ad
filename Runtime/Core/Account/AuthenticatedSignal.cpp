#include "Runtime/Core/Account/AuthenticatedSignal.h"

namespace Corvana::Platform {

AuthenticatedSignal::AuthenticatedSignal(IPlatformAccountManagerInternal& accountManager) {
  const auto enableCalls = [authenticated = authenticated] { authenticated.TrySetResult(true); };
  if (accountManager.AuthenticationStatus() == AuthenticationStatus::Authenticated) {
    enableCalls();
  } else {
    subscription = accountManager.OnAuthenticated().Subscribe(enableCalls);
  }
}

}  // namespace Corvana::Platform
