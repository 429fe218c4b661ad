#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "API/Account/AccountErrors.h"
#include "API/Account/ProviderType.h"
#include "API/Identification/IPlatformIdentification.h"
#include "API/Logging/IPlatformLogger.h"
#include "API/Networking/IPlatformNetworking.h"
#include "Runtime/Core/Account/AccountMessages.h"
#include "Runtime/Core/Account/Recovery/ProviderUserInfo.h"
#include "Runtime/Core/Account/Recovery/Providers/ILoginProvider.h"
#include "engine/tasks/Task.h"

namespace Corvana::Platform {

enum class LoginControllerError { NotAvailable = 0, NotLoggedIn = 1, FailedToLogin = 2, ProviderNotFound = 3 };

[[nodiscard]] PlatformAccountError ToAccountError(LoginControllerError error, ProviderType providerType,
                                                  const std::string& additionalMsg = "");

/// The value counts only when there is no error.
template <class T>
struct LoginOutcome {
  T Value{};
  std::optional<PlatformAccountError> Error;
};

/// The login providers, and the authentication service's requests about them. Main thread only. A failure that needs
/// no request completes its task inside the call.
class LoginController : public std::enable_shared_from_this<LoginController> {
 public:
  template <class T>
  using Answer = Engine::Task<LoginOutcome<T>>;
  using ProviderList = std::vector<ProviderType>;
  using Registry = std::map<ProviderType, std::shared_ptr<ILoginProvider>>;

  struct RecoveredAccount {
    PlayerAccount Account;
    ProviderList Providers;
  };

  LoginController(std::shared_ptr<IPlatformNetworking> networkClient,
                  std::shared_ptr<IPlatformIdentification> identification, std::shared_ptr<IPlatformLogger> logger);

  Registry Providers;

  Answer<PlayerInfoFromProvider> Login(ProviderType type);
  bool Logout(ProviderType type);

  [[nodiscard]] bool IsLogged(ProviderType type) const { return Find(type) && Find(type)->IsLogged(); }
  [[nodiscard]] bool IsAssociated(ProviderType type) const { return Find(type) && Find(type)->IsAssociated; }
  [[nodiscard]] bool IsEnabled(ProviderType type) const { return Find(type) && Find(type)->IsEnabled(); }
  [[nodiscard]] bool IsWaitingLoginResponse(ProviderType type) const {
    return Find(type) && Find(type)->IsWaitingLoginResponse();
  }
  [[nodiscard]] std::optional<std::string> GetUserId(ProviderType type) const;

  /// Looks up the account of the provider's user, and brings the providers in line with it. The code 404 means none.
  Answer<RecoveredAccount> RecoverAccount(ProviderType type);

  /// Answers with all the providers that the account now has.
  Answer<ProviderList> AssociateAccountToPlayer(PlayerAccount account, ProviderType type);
  Engine::Task<std::optional<PlatformAccountError>> DisassociateAccountFromPlayer(PlayerAccount account,
                                                                                  ProviderType type);

  /// Both list the account's providers; only the first brings the providers in line with the list.
  Answer<ProviderList> GetAccountProviders(PlayerAccount account);
  Answer<ProviderList> RequestAssociatedProviders(PlayerAccount account);

  void SetupAnalytics(const std::shared_ptr<IAnalytics>& analytics);

 private:
  [[nodiscard]] ILoginProvider* Find(ProviderType type) const;
  [[nodiscard]] std::optional<PlatformAccountError> CheckLoggedIn(ProviderType type,
                                                                  LoginControllerError otherwise) const;
  Answer<std::vector<Provider>> FetchProviders(std::string accountId);
  [[nodiscard]] ProviderList ParseProviderTypeStrings(const std::vector<Provider>& entries) const;
  [[nodiscard]] std::vector<ProviderUserInfo> ParseProviders(const std::vector<Provider>& entries) const;
  void UpdateProviders(const std::vector<ProviderUserInfo>& users);

  const std::shared_ptr<IPlatformNetworking> networkClient;
  const std::shared_ptr<IPlatformIdentification> identification;
  const std::shared_ptr<IPlatformLogger> logger;
};

}  // namespace Corvana::Platform
