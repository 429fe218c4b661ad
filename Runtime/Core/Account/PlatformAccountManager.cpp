#include "Runtime/Core/Account/PlatformAccountManager.h"

#include "Runtime/Core/Account/AccountMessages.h"
#include "Runtime/Core/Logging/SilentLogger.h"
#include "Runtime/Core/Networking/PlatformServices.h"
#include "Runtime/Core/Networking/ServiceRoute.h"
#include "Runtime/Core/Utilities/CallApp.h"
#include "engine/loop/MainThread.h"

namespace Corvana::Platform {
namespace {

using AccountErrorTypes::ToStatusCode;
using Engine::Task;
using PlatformServices::AuthenticationHost;

constexpr int RetryTimes = 2;
constexpr PlatformNetworkingOptions SignInOptions{0, 0, RetryTimes};
constexpr int NotFound = 404;
constexpr std::string_view DisposedText = "The SDK was disposed before the account was stored (0)";

ServiceRoute CreateAccountRoute() { return {HTTPMethod::Post, AuthenticationHost.Url("/accounts")}; }
ServiceRoute AuthenticateAccountRoute() { return {HTTPMethod::Post, AuthenticationHost.Url("/accounts:authenticate")}; }

using SignInReading = Reading<PlayerAccount, PlatformAccountError>;

/// Of a failed request: its status, and its error's text with the status.
PlatformAccountError RequestError(const RawNetworkResponse& response) {
  return {response.StatusCode, response.ErrorText()};
}

/// A created account is only as good as its id.
SignInReading ReadCreation(const PlatformNetworkResponse<CreateResponse>& response) {
  if (response.Error) return RequestError(response);
  if (!response.Data || !response.Data->Account || Base::IsBlank(response.Data->Account->Id)) {
    return PlatformAccountError{500, "Failed to deserialize server response. Account was not persisted."};
  }
  return *response.Data->Account;
}

void IncrementSuccessCounters(ICounter& counter, ProviderType type) {
  counter.Add(1, {{"provider", ProviderTypes::ToCanonicalString(type)}});
}

void IncrementFailureCounters(ICounter& counter, ProviderType type, int errorCode) {
  counter.Add(1, {{"provider", ProviderTypes::ToCanonicalString(type)}, {"error_code", std::to_string(errorCode)}});
}

/// The function that counts a provider operation's failure and tells its caller.
template <class Type>
auto Failing(std::shared_ptr<ICounter> counter, ProviderType provider, Callback<TypedAccountError<Type>> failure) {
  return [=](Type type, IPlatformAccountError& cause) {
    IncrementFailureCounters(*counter, provider, cause.Code);
    Notify(failure, TypedAccountError<Type>{type, cause.Message});
  };
}

}  // namespace

PlatformAccountManager::PlatformAccountManager(std::shared_ptr<IPlatformNetworkingInternal> networkClient,
                                               std::shared_ptr<const AccountFile> persistence,
                                               std::shared_ptr<IPlatformIdentificationInternal> identification,
                                               std::shared_ptr<IPlatformDeviceInfo> deviceInfo,
                                               std::shared_ptr<ILoginController> loginController,
                                               IPlatformMetrics& metrics, std::shared_ptr<IPlatformLogger> logger)
    : networkClient(std::move(networkClient)),
      persistence(std::move(persistence)),
      identification(std::move(identification)),
      deviceInfo(std::move(deviceInfo)),
      loginController(std::move(loginController)),
      logger(OrSilent(std::move(logger))) {
  creations = {metrics.CreateCounter("corvana.platform.sdk.account_manager.authentication.accounts_created",
                                     "Account Manager SDK created accounts"),
               metrics.CreateCounter("corvana.platform.sdk.account_manager.authentication.account_creation_failures",
                                     "Account Manager SDK account creation failures")};
  authentications = {
      metrics.CreateCounter("corvana.platform.sdk.account_manager.authentication.accounts_authenticated",
                            "Account Manager SDK authenticated accounts"),
      metrics.CreateCounter("corvana.platform.sdk.account_manager.authentication.account_authentication_failures",
                            "Account Manager SDK account authentication failures")};
  associations = {metrics.CreateCounter("corvana.platform.sdk.account_manager.associated_providers",
                                        "Account Manager SDK associated accounts for each provider"),
                  metrics.CreateCounter("corvana.platform.sdk.account_manager.provider_association_failures",
                                        "Account Manager SDK account association failures for each provider")};
  recoveries = {metrics.CreateCounter("corvana.platform.sdk.account_manager.accounts_recovered",
                                      "Account Manager SDK recovered accounts for each provider"),
                metrics.CreateCounter("corvana.platform.sdk.account_manager.account_recovery_failures",
                                      "Account Manager SDK account recovery failures for each provider")};
}

void PlatformAccountManager::CreateOrAuthenticate(Callback<PlatformAuthenticationResult> callback) {
  Engine::RequireMainThread();
  using Outcome = PlatformAuthenticationResult;
  if (status == Platform::AuthenticationStatus::Authenticated) {
    return Notify(callback, Outcome{.Player = identification->Player()});
  }

  const auto success = [self = shared_from_this(), callback](IPlatformAccountResponse& response) {
    CallApp(*self->logger, [&] { self->accountDataReceived.Raise(response.Account); });
    Notify(callback, Outcome{.Player = self->identification->Player()});
  };
  const auto fail = [callback](IPlatformAccountError& error) { Notify(callback, Outcome{.Error = error}); };

  std::optional<PlayerAccount> stored;
  try {
    // The player record's id is missing only when the record can't be read now.
    if (identification->Player().AccountId.empty()) throw UnreadableAccount("The player record can't be read now.");
    stored = ReadStored();
  } catch (const UnreadableAccount& error) {
    status = Platform::AuthenticationStatus::Authenticating;
    return FailUnreadable({success, fail, authentications, std::nullopt}, error);
  }
  if (stored && stored->Id == identification->Player().AccountId) return Authenticate(success, fail);
  // An account of another id stays in the file until the new one has been created.
  Create(success, fail);
}

template <class Answer, class Read>
void PlatformAccountManager::SendSignIn(SignIn signIn, RouteRequest request, Read read) {
  const auto self = shared_from_this();
  SendOnRoute<Answer, PlayerAccount, PlatformAccountError>(
      *networkClient, std::move(request), std::move(read),
      [self, signIn](const PlayerAccount& account) { self->Succeed(signIn, account); },
      [self, signIn](IPlatformAccountError& error) { self->Fail(signIn, error); });
}

void PlatformAccountManager::Create(Callback<CreateResponseCallbackParams> success,
                                    Callback<PlatformAccountCreationErrorCallbackParams> fail) {
  status = Platform::AuthenticationStatus::Authenticating;
  const SignIn signIn{std::move(success), std::move(fail), creations, persistence->StoredId()};
  const CreateRequest body{identification->TenantId(), identification->Player().AccountId, CurrentAccountData()};
  SendSignIn<CreateResponse>(signIn, {.Route = CreateAccountRoute(), .Body = body, .Options = SignInOptions},
                             ReadCreation);
}

void PlatformAccountManager::Authenticate(Callback<AuthenticateResponseCallbackParams> success,
                                          Callback<PlatformAccountAuthenticationErrorCallbackParams> fail) {
  status = Platform::AuthenticationStatus::Authenticating;
  SignIn signIn{std::move(success), std::move(fail), authentications, std::nullopt};
  std::optional<PlayerAccount> stored;
  try {
    stored = ReadStored();
  } catch (const UnreadableAccount& error) {
    return FailUnreadable(signIn, error);
  }
  if (stored) signIn.StoredIdAtStart = stored->Id;
  if (!stored) return Fail(signIn, {400, "Account not found in device, it must be created prior to authentication."});

  const AuthenticateRequest body{identification->TenantId(), stored->Id, stored->SecurityToken, CurrentAccountData()};
  // The answer's body is not read: the stored account goes on, with the device's data of now.
  const auto renewed = [self = shared_from_this(), account = *stored](const RawNetworkResponse& response) {
    if (response.Error) return SignInReading(RequestError(response));
    PlayerAccount current = account;
    current.AccountData = self->CurrentAccountData();
    return SignInReading(std::move(current));
  };
  SendSignIn<AuthenticateResponse>(
      signIn, {.Route = AuthenticateAccountRoute(), .Body = body, .Options = SignInOptions}, renewed);
}

PlayerAccountData PlatformAccountManager::CurrentAccountData() const {
  const SystemInfo system = deviceInfo->System();
  const RegionInfo region = deviceInfo->Region();
  return {.Fiu = identification->DeviceId(),
          .BundleId = identification->BundleId(),
          .Platform = Base::ToLower(Base::EnumName(system.Platform)),
          .BuildNumber = identification->GameBuildNumber(),
          .DeviceType = deviceInfo->Model(),
          .ClientVersion = identification->GameVersion(),
          .Language = region.LanguageCode,
          .OsVersion = system.Version,
          .Region = region.CountryCode};
}

void PlatformAccountManager::Succeed(const SignIn& signIn, PlayerAccount account) {
  // Every operation answers, but nothing of a disposed build is stored.
  if (isDisposed) {
    PlatformAccountError error{0, std::string(DisposedText)};
    return Fail(signIn, error);
  }
  // A slow answer must not undo what has overtaken it: a recovery, or another build's sign-in. Then the sign-in takes
  // the stored account, and writes nothing.
  if (const auto now = persistence->StoredId(); now && now != signIn.StoredIdAtStart) {
    if (auto stored = StoredAccount()) {
      logger->LogWarning("[Account Manager] The stored account changed during the sign-in, which takes it.");
      currentAccount.Set(stored);
      return Complete(signIn, *stored);
    }
  }
  if (const auto refusal = KeepPlayerAccount(account)) {
    PlatformAccountError error{500, *refusal};
    return Fail(signIn, error);
  }
  currentAccount.Set(account);
  Complete(signIn, account);
}

void PlatformAccountManager::Complete(const SignIn& signIn, const PlayerAccount& account) {
  CallApp(*logger, [&] { Notify(signIn.Success, PlatformAccountResponse{account}); });
  status = Platform::AuthenticationStatus::Authenticated;
  CallApp(*logger, [&] { authenticated.Raise(); });
  signIn.Counters.Successes->Add(1);
}

void PlatformAccountManager::FailUnreadable(SignIn signIn, const UnreadableAccount& error) {
  // The account is not damaged: this run goes without it, as an offline one would, and the next start tries again.
  logger->LogWarning("[Account Manager] The stored account can't be read now: {0}", error.what());
  Engine::MainThread::Post([self = shared_from_this(), signIn = std::move(signIn)] {
    self->Fail(signIn, {0, "The stored account can't be read now (0)"});
  });
}

std::optional<PlayerAccount> PlatformAccountManager::ReadStored() const {
  auto stored = persistence->Read();
  if (stored.Outcome == Base::Found::LeftAlone) throw UnreadableAccount(stored.Why);
  return std::move(stored.Value);
}

std::optional<PlayerAccount> PlatformAccountManager::StoredAccount() const {
  try {
    return ReadStored();
  } catch (const UnreadableAccount& error) {
    logger->LogWarning("[Account Manager] The stored account can't be read now: {0}", error.what());
    return std::nullopt;
  }
}

void PlatformAccountManager::Fail(const SignIn& signIn, IPlatformAccountError& error) {
  CallApp(*logger, [&] { Notify(signIn.Fail, error); });
  status = Platform::AuthenticationStatus::Unauthenticated;
  CallApp(*logger, [&] { failedToAuthenticate.Raise(error); });
  signIn.Counters.Failures->Add(1, {{"status_code", std::to_string(error.Code)}});
}

std::optional<std::string> PlatformAccountManager::KeepPlayerAccount(const PlayerAccount& account) const {
  // Without the file the next start would create the account again, which the back end refuses: it waits instead,
  // and the file says when it could not be saved.
  try {
    persistence->Keep(account);
  } catch (const UnusableAccount& error) {
    return Refused(error);
  } catch (const std::runtime_error& error) {
    logger->LogError("[Account Manager] Failed to save player account data due to IO error: {0}", error.what());
  }
  return std::nullopt;
}

std::string PlatformAccountManager::Refused(const UnusableAccount& error) const {
  logger->LogError("[Account Manager] The account of the sign-in can't be used, and is not stored: {0}", error.what());
  return fmt::format("{0} Account was not persisted.", error.what());
}

std::optional<std::string> PlatformAccountManager::SavePlayerAccount(IPlayerAccount& account) const {
  try {
    persistence->Write(account);
    return std::nullopt;
  } catch (const UnusableAccount& error) {
    return Refused(error);
  } catch (const std::runtime_error& error) {
    logger->LogError("[Account Manager] Failed to save player account data due to IO error: {0}", error.what());
    return error.what();
  }
}

bool PlatformAccountManager::Logout(ProviderType type) {
  Engine::RequireMainThread();
  return loginController->Logout(type);
}

bool PlatformAccountManager::IsLogged(ProviderType type) const {
  Engine::RequireMainThread();
  return loginController->IsLogged(type);
}

bool PlatformAccountManager::IsAssociated(ProviderType type) const {
  Engine::RequireMainThread();
  return loginController->IsAssociated(type);
}

bool PlatformAccountManager::IsProviderEnabled(ProviderType type) const {
  Engine::RequireMainThread();
  return loginController->IsEnabled(type);
}

Task<> PlatformAccountManager::Associate(ProviderType type, Callback<> success,
                                         Callback<AccountAssociationError> failure) {
  Engine::RequireMainThread();
  using enum AccountAssociationErrorType;
  const auto keepAlive = shared_from_this();
  const auto fail = Failing(associations.Failures, type, std::move(failure));

  const auto account = StoredAccount();
  if (!account) {
    co_return fail(InternalError, {ToStatusCode(InternalError),
                                   "Player not authenticated with the Authentication Service yet, you must "
                                   "authenticate before calling this method"});
  }
  const auto login = co_await loginController->Login(type);
  if (login.Error) co_return fail(LoginWithProviderFailed, *login.Error);

  AccountChange change{.OldAccountId = account->Id, .NewAccountId = account->Id, .Provider = type};
  const auto owner = co_await loginController->RecoverAccount(type);
  if (owner.Error) {
    if (owner.Error->Code != NotFound) co_return fail(InternalError, *owner.Error);
    const auto providers = co_await loginController->AssociateAccountToPlayer(*account, type);
    if (providers.Error) co_return fail(InternalError, *providers.Error);
    change.IsNewAccountCreation = providers.Value.size() == 1;
  } else if (owner.Value.Account.Id != account->Id) {
    co_return fail(ProviderAlreadyAssociatedWithAnotherAccount,
                   {ToStatusCode(ProviderAlreadyAssociatedWithAnotherAccount),
                    "This providers already has an account associated with it. Call RecoverAccountFromProvider or "
                    "logout from the provider"});
  }

  Report(change);
  IncrementSuccessCounters(*associations.Successes, type);
  Notify(success);
}

Task<> PlatformAccountManager::Disassociate(ProviderType type, Callback<> success,
                                            Callback<AccountDisassociationError> failure) {
  Engine::RequireMainThread();
  const auto fail = [&failure](const std::string& message) {
    Notify(failure, AccountDisassociationError{AccountDisassociationErrorType::InternalError, message});
  };
  const auto account = StoredAccount();
  if (!account) {
    co_return fail("Player not authenticated, you must authenticate before disassociating an account from a provider");
  }
  if (const auto error = co_await loginController->DisassociateAccountFromPlayer(*account, type)) {
    co_return fail(error->Message);
  }
  Notify(success);
}

Task<> PlatformAccountManager::Recover(ProviderType type, Callback<PlatformPlayer> success,
                                       Callback<AccountRecoveryError> failure) {
  Engine::RequireMainThread();
  using enum AccountRecoveryErrorType;
  const auto keepAlive = shared_from_this();
  const auto fail = Failing(recoveries.Failures, type, std::move(failure));

  const auto login = co_await loginController->Login(type);
  if (login.Error) co_return fail(LoginWithProviderFailed, *login.Error);
  const auto found = co_await loginController->RecoverAccount(type);
  if (found.Error) co_return fail(InternalError, *found.Error);
  const PlayerAccount& account = found.Value.Account;
  if (account.Id.empty()) {
    co_return fail(NoAccountFound, {ToStatusCode(NoAccountFound), "No Account found for this provider"});
  }

  const auto oldAccount = StoredAccount();
  if (isDisposed) co_return fail(InternalError, {ToStatusCode(InternalError), std::string(DisposedText)});
  if (const auto reason = SavePlayerAccount(account)) {
    co_return fail(InternalError, {ToStatusCode(InternalError), *reason});
  }
  // Before the switch, because its request needs the old account's token.
  if (oldAccount) ReportRecovery(*oldAccount, account.Id, type).Forget();
  SwitchTo(account);
  IncrementSuccessCounters(*recoveries.Successes, type);
  Notify(success, identification->Player());
}

Task<> PlatformAccountManager::LoadProviders(Callback<std::vector<ProviderType>> success,
                                             Callback<ProviderAssociationLoadError> failure) {
  Engine::RequireMainThread();
  const auto fail = [&failure](const std::string& message) { Notify(failure, ProviderAssociationLoadError{message}); };
  const auto account = StoredAccount();
  if (!account) {
    co_return fail(
        "Player not Authenticated with the authentication service yet, you must authenticate before calling this "
        "method");
  }
  const auto [providers, error] = co_await loginController->GetAccountProviders(*account);
  if (error) {
    co_return fail(fmt::format("Failed to load associated providers. Error={0} ({1})", error->Message, error->Code));
  }
  Notify(success, providers);
}

Task<> PlatformAccountManager::ReportRecovery(PlayerAccount oldAccount, std::string newAccountId, ProviderType type) {
  const auto keepAlive = shared_from_this();
  const auto [providers, error] = co_await loginController->RequestAssociatedProviders(oldAccount);
  if (error) {
    co_return logger->LogDebug("Could not send analytics event for account recovery. Error: {0}", error->Message);
  }
  Report({.OldAccountId = oldAccount.Id,
          .NewAccountId = newAccountId,
          .Provider = type,
          .IsEphemeralAccountIdDiscard = oldAccount.Id != newAccountId && providers.empty()});
}

void PlatformAccountManager::SwitchTo(IPlayerAccount& account) {
  currentAccount.Set(account);
  networkClient->SetPlatformHeader(PlayerHeaders(account), /*isEnabledOnNative=*/false);
  identification->UpdatePlayer(account);
}

void PlatformAccountManager::Report(const AccountChange& change) const {
  if (accountManagerAnalytics) accountManagerAnalytics->OnAccountChange(change);
}

}  // namespace Corvana::Platform
