#pragma once

#include <atomic>
#include <memory>

#include "API/DeviceInfo/IPlatformDeviceInfo.h"
#include "API/Logging/IPlatformLogger.h"
#include "API/Telemetry/IPlatformMetrics.h"
#include "Runtime/Core/Account/AccountFile.h"
#include "Runtime/Core/Account/AccountManagerAnalytics.h"
#include "Runtime/Core/Account/IPlatformAccountManagerInternal.h"
#include "Runtime/Core/Account/Recovery/ILoginController.h"
#include "Runtime/Core/Networking/IPlatformNetworkingInternal.h"
#include "base/Guarded.h"

namespace Corvana::Platform {

struct RouteRequest;

class PlatformAccountManager final : public IPlatformAccountManagerInternal,
                                     public std::enable_shared_from_this<PlatformAccountManager> {
 public:
  PlatformAccountManager(std::shared_ptr<IPlatformNetworkingInternal> networkClient,
                         std::shared_ptr<const AccountFile> persistence,
                         std::shared_ptr<IPlatformIdentificationInternal> identification,
                         std::shared_ptr<IPlatformDeviceInfo> deviceInfo,
                         std::shared_ptr<ILoginController> loginController, IPlatformMetrics& metrics,
                         std::shared_ptr<IPlatformLogger> logger);

  void CreateOrAuthenticate(Callback<PlatformAuthenticationResult> callback) override;
  void Create(Callback<CreateResponseCallbackParams> success,
              Callback<PlatformAccountCreationErrorCallbackParams> fail) override;
  void Authenticate(Callback<AuthenticateResponseCallbackParams> success,
                    Callback<PlatformAccountAuthenticationErrorCallbackParams> fail) override;

  void AssociateAccountWithProvider(ProviderType type, Callback<> success,
                                    Callback<AccountAssociationError> failure) override {
    Associate(type, std::move(success), std::move(failure)).Forget();
  }
  void DisassociateAccountFromProvider(ProviderType type, Callback<> success,
                                       Callback<AccountDisassociationError> failure) override {
    Disassociate(type, std::move(success), std::move(failure)).Forget();
  }
  void RecoverAccountFromProvider(ProviderType type, Callback<PlatformPlayer> success,
                                  Callback<AccountRecoveryError> failure) override {
    Recover(type, std::move(success), std::move(failure)).Forget();
  }
  void LoadAssociatedProviders(Callback<std::vector<ProviderType>> success,
                               Callback<ProviderAssociationLoadError> failure) override {
    LoadProviders(std::move(success), std::move(failure)).Forget();
  }

  bool Logout(ProviderType type) override;
  [[nodiscard]] bool IsLogged(ProviderType type) const override;
  [[nodiscard]] bool IsAssociated(ProviderType type) const override;
  [[nodiscard]] bool IsProviderEnabled(ProviderType type) const override;

  [[nodiscard]] Base::Event<>& OnAuthenticated() override { return authenticated; }
  [[nodiscard]] Base::Event<IPlatformAccountError&>& OnFailedToAuthenticate() override { return failedToAuthenticate; }
  [[nodiscard]] Base::Event<IPlayerAccount&>& OnPlayerAccountDataReceived() override { return accountDataReceived; }
  [[nodiscard]] Platform::AuthenticationStatus AuthenticationStatus() const override { return status; }
  [[nodiscard]] std::optional<PlayerAccount> Account() const override { return currentAccount.Get(); }

  void Dispose() override { isDisposed = true; }

  void SetupAnalytics(std::shared_ptr<IAnalytics> analytics) override { loginController->SetupAnalytics(analytics); }
  void EnableAnalytics(std::shared_ptr<IAccountManagerAnalytics> analytics) override {
    accountManagerAnalytics = std::move(analytics);
  }

 private:
  struct OutcomeCounters {
    std::shared_ptr<ICounter> Successes;
    std::shared_ptr<ICounter> Failures;
  };

  /// A creation or an authentication under way.
  struct SignIn {
    Callback<PlatformAccountResponse> Success;
    Callback<PlatformAccountError> Fail;
    OutcomeCounters Counters;
    /// The id of the account that the file held when the sign-in began: the file is what every build shares.
    std::optional<std::string> StoredIdAtStart;
  };

  [[nodiscard]] PlayerAccountData CurrentAccountData() const;
  /// Sends a creation or an authentication, whose answer `read` turns into the account or the error.
  template <class Answer, class Read>
  void SendSignIn(SignIn signIn, RouteRequest request, Read read);
  void Succeed(const SignIn& signIn, PlayerAccount account);
  /// Tells of a sign-in's success.
  void Complete(const SignIn& signIn, const PlayerAccount& account);
  void Fail(const SignIn& signIn, IPlatformAccountError& error);
  /// Fails on the next frame, without a request, and leaves the file.
  void FailUnreadable(SignIn signIn, const UnreadableAccount& error);
  /// Throws UnreadableAccount when it can't be read now.
  [[nodiscard]] std::optional<PlayerAccount> ReadStored() const;
  /// Absent also when it can't be read now.
  [[nodiscard]] std::optional<PlayerAccount> StoredAccount() const;
  /// Saves the account of a sign-in, or keeps it to be saved at the next chance; returns why it refused an account that
  /// can't be used.
  [[nodiscard]] std::optional<std::string> KeepPlayerAccount(const PlayerAccount& account) const;
  /// Logs the refusal of an account, and gives the sign-in's error text.
  [[nodiscard]] std::string Refused(const UnusableAccount& error) const;
  /// Returns why it failed, if it did.
  std::optional<std::string> SavePlayerAccount(IPlayerAccount& account) const;

  Engine::Task<> Associate(ProviderType type, Callback<> success, Callback<AccountAssociationError> failure);
  Engine::Task<> Disassociate(ProviderType type, Callback<> success, Callback<AccountDisassociationError> failure);
  Engine::Task<> Recover(ProviderType type, Callback<PlatformPlayer> success, Callback<AccountRecoveryError> failure);
  Engine::Task<> LoadProviders(Callback<std::vector<ProviderType>> success,
                               Callback<ProviderAssociationLoadError> failure);
  Engine::Task<> ReportRecovery(PlayerAccount oldAccount, std::string newAccountId, ProviderType type);
  void SwitchTo(IPlayerAccount& account);
  void Report(const AccountChange& change) const;

  const std::shared_ptr<IPlatformNetworkingInternal> networkClient;
  const std::shared_ptr<const AccountFile> persistence;
  const std::shared_ptr<IPlatformIdentificationInternal> identification;
  const std::shared_ptr<IPlatformDeviceInfo> deviceInfo;
  const std::shared_ptr<ILoginController> loginController;
  const std::shared_ptr<IPlatformLogger> logger;
  std::shared_ptr<IAccountManagerAnalytics> accountManagerAnalytics;
  OutcomeCounters creations, authentications, associations, recoveries;

  std::atomic<Platform::AuthenticationStatus> status = Platform::AuthenticationStatus::Unauthenticated;
  Base::Guarded<std::optional<PlayerAccount>> currentAccount;
  std::atomic<bool> isDisposed = false;

  Base::Event<> authenticated;
  Base::Event<IPlatformAccountError&> failedToAuthenticate;
  Base::Event<IPlayerAccount&> accountDataReceived;
};

}  // namespace Corvana::Platform
