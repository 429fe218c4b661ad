#pragma once

#include "Runtime/Core/Account/IPlatformAccountManagerInternal.h"
#include "base/Event.h"
#include "engine/tasks/Task.h"

namespace Corvana::Platform {

/// Completes with true once the player is authenticated: at once when the account manager already is, else at its
/// first authentication. Services whose requests act as the player make them wait for it. Once this is gone, a task
/// still waiting is cancelled.
class AuthenticatedSignal {
 public:
  explicit AuthenticatedSignal(IPlatformAccountManagerInternal& accountManager);

  [[nodiscard]] Engine::Task<bool> Authenticated() const { return authenticated.GetTask(); }

 private:
  Engine::CompletionSource<bool> authenticated;
  Base::Subscription subscription;
};

}  // namespace Corvana::Platform
