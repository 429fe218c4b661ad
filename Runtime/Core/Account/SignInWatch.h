#pragma once

#include <functional>
#include <optional>

#include "Runtime/Core/Account/IPlatformAccountManagerInternal.h"
#include "base/Event.h"

namespace Corvana::Platform {

/// How a sign-in ends: with nothing once the player is authenticated, else with the account's error.
using SignInEnd = std::optional<PlatformAccountError>;

/// The status of the account manager, read once a listener was in place for the end of a sign-in.
struct SignInWatch {
  AuthenticationStatus Status = AuthenticationStatus::Unauthenticated;
  /// Keep them while the status says Authenticating; dropping them stops the listening.
  Base::Subscription Authenticated;
  Base::Subscription Failed;
};

/// Subscribes `ended` to the end of a sign-in and only then reads the status. The main thread sets the status before it
/// tells of the end, so a sign-in that ends while another thread is here is heard, or already seen in the status:
/// reading first and subscribing after would miss it, and wait for ever. `ended` runs on the thread that reports, and
/// may run before this returns.
[[nodiscard]] SignInWatch WatchSignIn(IPlatformAccountManagerInternal& accountManager,
                                      const std::function<void(const SignInEnd&)>& ended);

/// Runs `action` once: now when the player is authenticated, else at the first authentication of the run, on the
/// thread that reports it. It listens as long as the subscription is kept.
[[nodiscard]] Base::Subscription OnceAuthenticated(IPlatformAccountManagerInternal& accountManager,
                                                   std::function<void()> action);

}  // namespace Corvana::Platform
