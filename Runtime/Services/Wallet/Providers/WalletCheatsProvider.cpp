/*
 * Credits development funds to the cache, then either answers from it or sends the same
 * transaction to the service and caches the balances that come back.
 */
#include "Runtime/Services/Wallet/Providers/WalletCheatsProvider.h"

#include "Runtime/Services/Wallet/Providers/ProviderUtils.h"

namespace Corvana::Platform::Wallet {

void WalletCheatsProvider::AddFunds(const TransactionParams& transactionParams, Callback<WalletBalance> onSuccess,
                                    Callback<WalletError> onFailure, WalletUpdatePolicy updatePolicy) {
  logger->LogDebug("Adding currency funds with update policy {0}.", Base::EnumName(updatePolicy));
  if (const auto error = EarnAll(*cache, transactionParams.Currencies)) return Notify(onFailure, *error);

  if (updatePolicy != WalletUpdatePolicy::SyncCacheWithService) {
    // This answer holds just the transaction's currencies, not the whole wallet. EarnAll has
    // already read each of them from the cache, which is why Find is dereferenced without a test.
    const auto credited = std::make_shared<WalletCurrencies>();
    for (const auto& [type, amount] : transactionParams.Currencies) {
      credited->Set(type, *cache->Currencies()->Find(type));
    }
    return Notify(onSuccess, WalletBalance(credited));
  }
  // Holds the cache and encoder themselves rather than this, so the reply can arrive after the
  // provider is gone.
  const auto take = [cache = cache, encoder = encoder,
                     onSuccess = std::move(onSuccess)](const Models::WalletBalance& model) {
    const WalletBalance balance = encoder->ToEntity(model);
    cache->ReplaceCurrencies(balance.Currencies());
    Notify(onSuccess, balance);
  };
  handler->AddFunds(transactionParams, take, FailingWith("failed adding funds: ", std::move(onFailure)));
}

}  // namespace Corvana::Platform::Wallet
