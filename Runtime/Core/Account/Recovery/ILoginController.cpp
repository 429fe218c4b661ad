#include "Runtime/Core/Account/Recovery/ILoginController.h"

namespace Corvana::Platform {
namespace {

using Engine::Task;

template <class T>
Task<> Deliver(Task<LoginOutcome<T>> operation, std::type_identity_t<Callback<T>> success,
               Callback<PlatformAccountError> failure) {
  const auto outcome = co_await std::move(operation);
  if (outcome.Error) co_return Notify(failure, *outcome.Error);
  Notify(success, outcome.Value);
}

Task<> Deliver(Task<std::optional<PlatformAccountError>> operation, Callback<> success,
               Callback<PlatformAccountError> failure) {
  if (const auto error = co_await std::move(operation)) co_return Notify(failure, *error);
  Notify(success);
}

}  // namespace

void ILoginController::Login(ProviderType type, Callback<PlayerInfoFromProvider> success,
                             Callback<PlatformAccountError> failure) {
  Deliver(Login(type), std::move(success), std::move(failure)).Forget();
}

void ILoginController::RecoverAccount(ProviderType type, Callback<RecoveredAccount> success,
                                      Callback<PlatformAccountError> failure) {
  Deliver(RecoverAccount(type), std::move(success), std::move(failure)).Forget();
}

void ILoginController::AssociateAccountToPlayer(IPlayerAccount& account, ProviderType type,
                                                Callback<ProviderList> success,
                                                Callback<PlatformAccountError> failure) {
  Deliver(AssociateAccountToPlayer(account, type), std::move(success), std::move(failure)).Forget();
}

void ILoginController::DisassociateAccountFromPlayer(IPlayerAccount& account, ProviderType type, Callback<> success,
                                                     Callback<PlatformAccountError> failure) {
  Deliver(DisassociateAccountFromPlayer(account, type), std::move(success), std::move(failure)).Forget();
}

void ILoginController::GetAccountProviders(IPlayerAccount& account, Callback<ProviderList> success,
                                           Callback<PlatformAccountError> failure) {
  Deliver(GetAccountProviders(account), std::move(success), std::move(failure)).Forget();
}

void ILoginController::RequestAssociatedProviders(IPlayerAccount& account, Callback<ProviderList> success,
                                                  Callback<PlatformAccountError> failure) {
  Deliver(RequestAssociatedProviders(account), std::move(success), std::move(failure)).Forget();
}

}  // namespace Corvana::Platform
