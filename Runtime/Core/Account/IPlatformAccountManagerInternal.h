#pragma once

#include <memory>
#include <optional>

#include "API/Account/IPlatformAccountManager.h"
#include "Runtime/Core/Account/AccountCallbackParams.h"
#include "base/Event.h"

namespace Corvana::Platform {

class IAccountManagerAnalytics;
class IAnalytics;

enum class AuthenticationStatus { Unauthenticated = 0, Authenticating = 1, Authenticated = 2 };

/// What the other services use of the account manager. Any thread may read the status and the account.
class IPlatformAccountManagerInternal : public IPlatformAccountManager {
 public:
  // Raised on the main thread, after the operation's callback; their handlers see the new status.
  [[nodiscard]] virtual Base::Event<>& OnAuthenticated() = 0;
  [[nodiscard]] virtual Base::Event<IPlatformAccountError&>& OnFailedToAuthenticate() = 0;

  /// Raised by CreateOrAuthenticate before it delivers a success.
  [[nodiscard]] virtual Base::Event<IPlayerAccount&>& OnPlayerAccountDataReceived() = 0;

  [[nodiscard]] virtual Platform::AuthenticationStatus AuthenticationStatus() const = 0;

  /// Of the last successful creation, authentication or recovery.
  [[nodiscard]] virtual std::optional<PlayerAccount> Account() const = 0;

  virtual void Create(Callback<CreateResponseCallbackParams> success,
                      Callback<PlatformAccountCreationErrorCallbackParams> fail) = 0;
  virtual void Authenticate(Callback<AuthenticateResponseCallbackParams> success,
                            Callback<PlatformAccountAuthenticationErrorCallbackParams> fail) = 0;

  /// Of a build that is disposed or dropped: from then on nothing of it writes the account or the player record, also
  /// when a sign-in that it began is answered later.
  virtual void Dispose() = 0;

  /// For the login providers that wait for the tracking consent.
  virtual void SetupAnalytics(std::shared_ptr<IAnalytics> analytics) = 0;
  virtual void EnableAnalytics(std::shared_ptr<IAccountManagerAnalytics> analytics) = 0;
};

}  // namespace Corvana::Platform
