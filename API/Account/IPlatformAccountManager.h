#pragma once

#include <optional>
#include <vector>

#include "API/Account/AccountErrors.h"
#include "API/Account/ProviderType.h"
#include "API/Core/Callback.h"
#include "API/Identification/PlatformPlayer.h"

namespace Corvana::Platform {

/// Holds one of the two.
struct PlatformAuthenticationResult {
  std::optional<PlatformPlayer> Player{};
  std::optional<PlatformAccountError> Error{};
};

using IPlatformAuthenticationResult = const PlatformAuthenticationResult;

/// The player's account and its login providers. Main thread only. Each operation answers exactly once, on the main
/// thread, and inside the call when it needs no request.
class IPlatformAccountManager {
 public:
  virtual ~IPlatformAccountManager() = default;

  /// Authenticates the stored account, or creates one. The build calls this, unless its options say otherwise.
  virtual void CreateOrAuthenticate(Callback<PlatformAuthenticationResult> callback) = 0;

  /// Logs in with the provider and binds its user to this account, so that the account can be recovered elsewhere.
  virtual void AssociateAccountWithProvider(ProviderType type, Callback<> success,
                                            Callback<AccountAssociationError> failure) = 0;
  virtual void DisassociateAccountFromProvider(ProviderType type, Callback<> success,
                                               Callback<AccountDisassociationError> failure) = 0;

  /// Logs in with the provider and replaces this device's account by the one bound to its user.
  virtual void RecoverAccountFromProvider(ProviderType type, Callback<PlatformPlayer> success,
                                          Callback<AccountRecoveryError> failure) = 0;

  virtual void LoadAssociatedProviders(Callback<std::vector<ProviderType>> success,
                                       Callback<ProviderAssociationLoadError> failure) = 0;

  virtual bool Logout(ProviderType type) = 0;
  [[nodiscard]] virtual bool IsLogged(ProviderType type) const = 0;
  /// As the service last said in this run; false until it has.
  [[nodiscard]] virtual bool IsAssociated(ProviderType type) const = 0;
  [[nodiscard]] virtual bool IsProviderEnabled(ProviderType type) const = 0;
};

}  // namespace Corvana::Platform
