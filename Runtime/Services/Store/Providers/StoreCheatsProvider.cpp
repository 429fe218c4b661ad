/*
 * Forwards four subscription requests to the handler, each after a debug log line that names the
 * SKU or the transaction. The callbacks are moved on unchanged, so no result is inspected, cached
 * or retried here.
 */
#include "Runtime/Services/Store/Providers/StoreCheatsProvider.h"

namespace Corvana::Platform::Store {

// Takes a SKU, where the other three methods take a transaction ID: they act on a subscription
// that already exists, and this one begins it.
void StoreCheatsProvider::Subscribe(const std::string& sku, Callback<> success, Callback<Error> failure) {
  logger->LogDebug("Subscribing {0} on server.", sku);
  handler->Subscribe(sku, std::move(success), std::move(failure));
}

void StoreCheatsProvider::RenewSubscription(const std::string& transactionId, Callback<> success,
                                            Callback<Error> failure) {
  logger->LogDebug("Renewing subscription {0} on server.", transactionId);
  handler->RenewSubscription(transactionId, std::move(success), std::move(failure));
}

void StoreCheatsProvider::EndSubscription(const std::string& transactionId, Callback<> success,
                                          Callback<Error> failure) {
  logger->LogDebug("Ending subscription {0} on server.", transactionId);
  handler->EndSubscription(transactionId, std::move(success), std::move(failure));
}

void StoreCheatsProvider::RestoreSubscription(const std::string& transactionId, Callback<> success,
                                              Callback<Error> failure) {
  logger->LogDebug("Restoring subscription {0} on server.", transactionId);
  handler->RestoreSubscription(transactionId, std::move(success), std::move(failure));
}

}  // namespace Corvana::Platform::Store
