#include "Runtime/Core/Account/Recovery/LoginController.h"

#include "Runtime/Core/Logging/SilentLogger.h"
#include "Runtime/Core/Networking/AwaitOnRoute.h"
#include "Runtime/Core/Networking/PlatformServices.h"
#include "base/Console.h"

namespace Corvana::Platform {
namespace {

using enum LoginControllerError;
using PlatformServices::AuthenticationHost;

/// The one resource of a provider's accounts.
std::string ProviderAccountsUrl(const std::string& name) {
  return AuthenticationHost.Url("/providers/{}/accounts", name);
}
ServiceRoute RecoverAccountRoute(const std::string& name) { return {HTTPMethod::Get, ProviderAccountsUrl(name)}; }
ServiceRoute AssociateAccountRoute(const std::string& name) { return {HTTPMethod::Post, ProviderAccountsUrl(name)}; }
ServiceRoute DisassociateAccountRoute(const std::string& name) { return {HTTPMethod::Put, ProviderAccountsUrl(name)}; }
ServiceRoute GetAccountProvidersRoute(const std::string& accountId) {
  return {HTTPMethod::Get, AuthenticationHost.Url("/accounts/{}/providers", accountId)};
}

PlatformAccountError ErrorOf(const RawNetworkResponse& response) {
  return {response.StatusCode, response.Error ? response.ErrorText() : "Failed to deserialize the server response"};
}

/// The account that a provider's user has, and the providers that it has.
struct FoundAccount {
  PlayerAccount Account;
  std::vector<Provider> Providers;
};

/// The found account takes the place of this device's, so one without an id is none.
LoginOutcome<FoundAccount> ReadFoundAccount(const PlatformNetworkResponse<RecoverAccountResponse>& response) {
  if (response.Error || !response.Data || !response.Data->Account || Base::IsBlank(response.Data->Account->Id)) {
    return {.Error = ErrorOf(response)};
  }
  return {.Value = {*response.Data->Account, response.Data->Providers}};
}

LoginOutcome<std::vector<Provider>> ReadAssociation(const PlatformNetworkResponse<RecoverAccountResponse>& response) {
  if (response.Error || !response.Data) return {.Error = ErrorOf(response)};
  return {.Value = response.Data->Providers};
}

/// The answer is not read, but it must decode.
std::optional<PlatformAccountError> ReadDisassociation(
    const PlatformNetworkResponse<RecoverAccountResponse>& response) {
  if (response.Error) return PlatformAccountError{response.StatusCode, response.Error->Message};
  if (response.DeserializationException || !response.Data) return ErrorOf(response);
  return std::nullopt;
}

/// An answer without a body lists no provider.
LoginOutcome<std::vector<Provider>> ReadProviders(const PlatformNetworkResponse<GetPlayerProvidersResponse>& response) {
  if (response.Error) return {.Error = ErrorOf(response)};
  if (const auto& failure = response.DeserializationException) {
    return {.Error = PlatformAccountError{
                response.StatusCode, "Failed to deserialize the server response. Error=" + Base::MessageOf(failure)}};
  }
  return {.Value = response.Data.value_or(GetPlayerProvidersResponse()).Providers};
}

}  // namespace

PlatformAccountError ToAccountError(LoginControllerError error, ProviderType providerType,
                                    const std::string& additionalMsg) {
  constexpr int Code = 400;
  const std::string name = Base::EnumName(providerType);
  switch (error) {
    case NotAvailable: return {Code, name + " not available for current platform."};
    case NotLoggedIn: return {Code, name + ": User not logged in."};
    case FailedToLogin: return {Code, name + ": Failed to log in. " + additionalMsg};
    case ProviderNotFound: return {Code, "Unable to retrieve provider. " + additionalMsg};
  }
  return {Code, "Unknown error during request."};
}

LoginController::LoginController(std::shared_ptr<IPlatformNetworking> networkClient,
                                 std::shared_ptr<IPlatformIdentification> identification,
                                 std::shared_ptr<IPlatformLogger> logger)
    : networkClient(std::move(networkClient)),
      identification(std::move(identification)),
      logger(OrSilent(std::move(logger))) {}

auto LoginController::Login(ProviderType type) -> Answer<PlayerInfoFromProvider> {
  const Engine::CompletionSource<LoginOutcome<PlayerInfoFromProvider>> outcome;
  if (ILoginProvider* provider = Find(type)) {
    provider->Login([outcome](const PlayerInfoFromProvider& user) { outcome.TrySetResult({user, std::nullopt}); },
                    [outcome, type](const std::string& reason) {
                      outcome.TrySetResult({.Error = ToAccountError(FailedToLogin, type, reason)});
                    });
  } else {
    outcome.TrySetResult({.Error = ToAccountError(ProviderNotFound, type)});
  }
  return outcome.GetTask();
}

bool LoginController::Logout(ProviderType type) {
  if (ILoginProvider* provider = Find(type)) return provider->Logout();
  logger->LogWarning("Trying to logout from a provider that is not initialized.");
  return false;
}

std::optional<std::string> LoginController::GetUserId(ProviderType type) const {
  if (const ILoginProvider* provider = Find(type)) return provider->GetUserId();
  logger->LogError("Trying to get user id from a provider that is not initialized.");
  return "";
}

auto LoginController::RecoverAccount(ProviderType type) -> Answer<RecoveredAccount> {
  const auto keepAlive = shared_from_this();
  if (const auto error = CheckLoggedIn(type, NotLoggedIn)) co_return {.Error = error};

  const NameValueCollection query{{"tenantId", identification->TenantId()},
                                  {"providerUserId", GetUserId(type).value_or("")},
                                  {"providerUserToken", Find(type)->GetUserToken().value_or("")}};
  const auto found = co_await AwaitOnRoute<RecoverAccountResponse>(
      *networkClient, {.Route = RecoverAccountRoute(Find(type)->GetProviderName()), .Query = query}, ReadFoundAccount);
  if (found.Error) co_return {.Error = found.Error};

  UpdateProviders(ParseProviders(found.Value.Providers));
  co_return {.Value = {found.Value.Account, ParseProviderTypeStrings(found.Value.Providers)}};
}

auto LoginController::AssociateAccountToPlayer(PlayerAccount account, ProviderType type) -> Answer<ProviderList> {
  const auto keepAlive = shared_from_this();
  if (const auto error = CheckLoggedIn(type, NotLoggedIn)) co_return {.Error = error};

  const Base::OrderedMap<std::optional<std::string>> body{{"tenantId", identification->TenantId()},
                                                          {"providerUserId", GetUserId(type)},
                                                          {"providerUserToken", Find(type)->GetUserToken()},
                                                          {"accountId", account.Id}};
  const auto associated = co_await AwaitOnRoute<RecoverAccountResponse>(
      *networkClient, {.Route = AssociateAccountRoute(Find(type)->GetProviderName()), .Body = body}, ReadAssociation);
  if (associated.Error) co_return {.Error = associated.Error};

  Find(type)->IsAssociated = true;
  co_return {.Value = ParseProviderTypeStrings(associated.Value)};
}

Engine::Task<std::optional<PlatformAccountError>> LoginController::DisassociateAccountFromPlayer(PlayerAccount account,
                                                                                                 ProviderType type) {
  const auto keepAlive = shared_from_this();
  if (const auto error = CheckLoggedIn(type, NotAvailable)) co_return error;

  const DisassociateAccountRequest body{identification->TenantId(), account.Id};
  const auto error = co_await AwaitOnRoute<RecoverAccountResponse>(
      *networkClient, {.Route = DisassociateAccountRoute(Find(type)->GetProviderName()), .Body = body},
      ReadDisassociation);
  if (error) co_return error;

  Find(type)->IsAssociated = false;
  co_return std::nullopt;
}

auto LoginController::GetAccountProviders(PlayerAccount account) -> Answer<ProviderList> {
  const auto keepAlive = shared_from_this();
  const auto entries = co_await FetchProviders(account.Id);
  if (!entries.Error) UpdateProviders(ParseProviders(entries.Value));
  co_return {ParseProviderTypeStrings(entries.Value), entries.Error};
}

auto LoginController::RequestAssociatedProviders(PlayerAccount account) -> Answer<ProviderList> {
  const auto keepAlive = shared_from_this();
  const auto entries = co_await FetchProviders(account.Id);
  co_return {ParseProviderTypeStrings(entries.Value), entries.Error};
}

void LoginController::SetupAnalytics(const std::shared_ptr<IAnalytics>& analytics) {
  if (ILoginProvider* facebook = Find(ProviderType::Facebook)) facebook->SetupAnalytics(analytics);
}

ILoginProvider* LoginController::Find(ProviderType type) const {
  const auto found = Providers.find(type);
  return found == Providers.end() ? nullptr : found->second.get();
}

std::optional<PlatformAccountError> LoginController::CheckLoggedIn(ProviderType type,
                                                                   LoginControllerError otherwise) const {
  if (!Find(type)) return ToAccountError(ProviderNotFound, type);
  if (!IsEnabled(type)) return ToAccountError(NotAvailable, type);
  if (!IsLogged(type)) return ToAccountError(otherwise, type);
  return std::nullopt;
}

auto LoginController::FetchProviders(const std::string& accountId) -> Answer<std::vector<Provider>> {
  return AwaitOnRoute<GetPlayerProvidersResponse>(
      *networkClient,
      {.Route = GetAccountProvidersRoute(accountId), .Query = {{"tenantId", identification->TenantId()}}},
      ReadProviders);
}

auto LoginController::ParseProviderTypeStrings(const std::vector<Provider>& entries) const -> ProviderList {
  ProviderList types;
  for (const Provider& entry : entries) {
    if (const auto type = ProviderTypes::From(entry.ProviderName)) {
      types.push_back(*type);
    } else {
      logger->LogError("LoginController: Provider \"{0}\" not found.", entry.ProviderName);
    }
  }
  return types;
}

std::vector<ProviderUserInfo> LoginController::ParseProviders(const std::vector<Provider>& entries) const {
  std::vector<ProviderUserInfo> users;
  for (const Provider& entry : entries) {
    if (const auto user = ProviderUserInfo::FromProvider(entry)) {
      users.push_back(*user);
    } else {
      logger->LogError("LoginController: Provider \"{0}\" could not be parsed.", entry.ProviderName);
    }
  }
  return users;
}

void LoginController::UpdateProviders(const std::vector<ProviderUserInfo>& users) {
  std::map<ProviderType, std::optional<std::string>> userIds;
  for (const ProviderUserInfo& user : users) userIds[user.ProviderType] = user.UserId;

  for (const auto& [type, provider] : Providers) {
    const bool isListed = userIds.contains(type);
    const bool isStaleLogin = isListed ? userIds[type] != provider->GetUserId() : provider->IsAssociated;
    if (isStaleLogin) provider->Logout();
    provider->IsAssociated = isListed;
  }
}

}  // namespace Corvana::Platform
