#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "API/Identification/IPlatformIdentification.h"
#include "API/Logging/IPlatformLogger.h"
#include "API/Networking/IPlatformNetworking.h"
#include "Runtime/Core/Account/AccountMessages.h"
#include "Runtime/Core/Account/Recovery/ILoginController.h"
#include "Runtime/Core/Account/Recovery/ProviderUserInfo.h"

namespace Corvana::Platform {

enum class LoginControllerError { NotAvailable = 0, NotLoggedIn = 1, FailedToLogin = 2, ProviderNotFound = 3 };

[[nodiscard]] PlatformAccountError ToAccountError(LoginControllerError error, ProviderType providerType,
                                                  const std::string& additionalMsg = "");

class LoginController final : public ILoginController, public std::enable_shared_from_this<LoginController> {
 public:
  LoginController(std::shared_ptr<IPlatformNetworking> networkClient,
                  std::shared_ptr<IPlatformIdentification> identification, std::shared_ptr<IPlatformLogger> logger);

  Answer<PlayerInfoFromProvider> Login(ProviderType type) override;
  bool Logout(ProviderType type) override;

  [[nodiscard]] bool IsLogged(ProviderType type) const override { return Find(type) && Find(type)->IsLogged(); }
  [[nodiscard]] bool IsAssociated(ProviderType type) const override { return Find(type) && Find(type)->IsAssociated; }
  [[nodiscard]] bool IsEnabled(ProviderType type) const override { return Find(type) && Find(type)->IsEnabled(); }
  [[nodiscard]] bool IsWaitingLoginResponse(ProviderType type) const override {
    return Find(type) && Find(type)->IsWaitingLoginResponse();
  }
  [[nodiscard]] std::optional<std::string> GetUserId(ProviderType type) const override;

  Answer<RecoveredAccount> RecoverAccount(ProviderType type) override;
  Answer<ProviderList> AssociateAccountToPlayer(PlayerAccount account, ProviderType type) override;
  Engine::Task<std::optional<PlatformAccountError>> DisassociateAccountFromPlayer(PlayerAccount account,
                                                                                  ProviderType type) override;
  Answer<ProviderList> GetAccountProviders(PlayerAccount account) override;
  Answer<ProviderList> RequestAssociatedProviders(PlayerAccount account) override;

  void SetupAnalytics(const std::shared_ptr<IAnalytics>& analytics) override;

 private:
  [[nodiscard]] ILoginProvider* Find(ProviderType type) const;
  [[nodiscard]] std::optional<PlatformAccountError> CheckLoggedIn(ProviderType type,
                                                                  LoginControllerError otherwise) const;
  Answer<std::vector<Provider>> FetchProviders(const std::string& accountId);
  [[nodiscard]] ProviderList ParseProviderTypeStrings(const std::vector<Provider>& entries) const;
  [[nodiscard]] std::vector<ProviderUserInfo> ParseProviders(const std::vector<Provider>& entries) const;
  void UpdateProviders(const std::vector<ProviderUserInfo>& users);

  const std::shared_ptr<IPlatformNetworking> networkClient;
  const std::shared_ptr<IPlatformIdentification> identification;
  const std::shared_ptr<IPlatformLogger> logger;
};

}  // namespace Corvana::Platform
