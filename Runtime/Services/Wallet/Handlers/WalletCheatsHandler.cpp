/*
 * Sends the request that adds funds, and passes the balance from the answer to the success
 * callback.
 */
#include "Runtime/Services/Wallet/Handlers/WalletCheatsHandler.h"

#include "Runtime/Services/Wallet/Handlers/HandlerUtils.h"

namespace Corvana::Platform::Wallet {

void WalletCheatsHandler::AddFunds(const TransactionParams& transactionParams,
                                   Callback<Models::WalletBalance> onSuccess, Callback<Error> onFailure) {
  // Filled by position, so the currencies must stay ahead of the location. Nothing else of the
  // parameters is sent.
  const Service::AddFundsRequest body{transactionParams.Currencies, transactionParams.TransactionLocation};
  HandlerUtils::SendForBalance<Service::AddFundsResponse>(*networkClient,
                                                          {.Route = serviceRouteProvider.AddFundsRoute(), .Body = body},
                                                          std::move(onSuccess), std::move(onFailure));
}

}  // namespace Corvana::Platform::Wallet
