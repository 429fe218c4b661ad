#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "API/Account/AccountErrors.h"
#include "API/Account/PlayerAccount.h"
#include "API/Account/ProviderType.h"
#include "Runtime/Core/Account/Recovery/Providers/ILoginProvider.h"
#include "engine/tasks/Task.h"

namespace Corvana::Platform {

/// The value counts only when there is no error.
template <class T>
struct LoginOutcome {
  T Value{};
  std::optional<PlatformAccountError> Error;
};

/// The login providers, and the authentication service's requests about them. Main thread only. A failure that needs
/// no request completes its task inside the call.
class ILoginController {
 public:
  template <class T>
  using Answer = Engine::Task<LoginOutcome<T>>;
  using ProviderList = std::vector<ProviderType>;
  using Registry = std::map<ProviderType, std::shared_ptr<ILoginProvider>>;

  struct RecoveredAccount {
    PlayerAccount Account;
    ProviderList Providers;
  };

  virtual ~ILoginController() = default;

  Registry Providers;

  virtual Answer<PlayerInfoFromProvider> Login(ProviderType type) = 0;
  virtual bool Logout(ProviderType type) = 0;

  [[nodiscard]] virtual bool IsLogged(ProviderType type) const = 0;
  [[nodiscard]] virtual bool IsAssociated(ProviderType type) const = 0;
  [[nodiscard]] virtual bool IsEnabled(ProviderType type) const = 0;
  [[nodiscard]] virtual bool IsWaitingLoginResponse(ProviderType type) const = 0;
  [[nodiscard]] virtual std::optional<std::string> GetUserId(ProviderType type) const = 0;

  /// Looks up the account of the provider's user, and brings the providers in line with it. The code 404 means none.
  virtual Answer<RecoveredAccount> RecoverAccount(ProviderType type) = 0;

  /// Answers with all the providers that the account now has.
  virtual Answer<ProviderList> AssociateAccountToPlayer(PlayerAccount account, ProviderType type) = 0;
  virtual Engine::Task<std::optional<PlatformAccountError>> DisassociateAccountFromPlayer(PlayerAccount account,
                                                                                          ProviderType type) = 0;

  /// Both list the account's providers; only the first brings the providers in line with the list.
  virtual Answer<ProviderList> GetAccountProviders(PlayerAccount account) = 0;
  virtual Answer<ProviderList> RequestAssociatedProviders(PlayerAccount account) = 0;

  virtual void SetupAnalytics(const std::shared_ptr<IAnalytics>& analytics) = 0;

  // The same operations for callers that don't await. Each calls one of its callbacks, once.
  void Login(ProviderType type, Callback<PlayerInfoFromProvider> success, Callback<PlatformAccountError> failure);
  void RecoverAccount(ProviderType type, Callback<RecoveredAccount> success, Callback<PlatformAccountError> failure);
  void AssociateAccountToPlayer(IPlayerAccount& account, ProviderType type, Callback<ProviderList> success,
                                Callback<PlatformAccountError> failure);
  void DisassociateAccountFromPlayer(IPlayerAccount& account, ProviderType type, Callback<> success,
                                     Callback<PlatformAccountError> failure);
  void GetAccountProviders(IPlayerAccount& account, Callback<ProviderList> success,
                           Callback<PlatformAccountError> failure);
  void RequestAssociatedProviders(IPlayerAccount& account, Callback<ProviderList> success,
                                  Callback<PlatformAccountError> failure);
};

}  // namespace Corvana::Platform
