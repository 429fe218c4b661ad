#include "Runtime/Core/Account/AuthenticatedSignal.h"

#include "Runtime/Core/Account/SignInWatch.h"

namespace Corvana::Platform {

AuthenticatedSignal::AuthenticatedSignal(IPlatformAccountManagerInternal& accountManager)
    : subscription(
          OnceAuthenticated(accountManager, [authenticated = authenticated] { authenticated.TrySetResult(true); })) {}

}  // namespace Corvana::Platform
