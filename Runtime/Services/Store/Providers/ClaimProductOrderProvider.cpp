/*
 * Claims an order through the handler, turns the content model that comes back into the entity the
 * caller expects, and reports the start and the outcome to analytics. The two callbacks hold the
 * provider and a copy of the order, so both last until the handler answers.
 */
#include "Runtime/Services/Store/Providers/ClaimProductOrderProvider.h"

namespace Corvana::Platform::Store {

void ClaimProductOrderProvider::ClaimProductOrder(IReadOnlyIapOrder& order, Callback<Content> success,
                                                  Callback<Error> failure) {
  logger->LogDebug("Claiming ProductOrder: TransactionID: {0}, SKU: {1}, ProductID: {2}", order.TransactionId,
                   order.Sku, order.ProductId);
  // Analytics knows an order by its transaction.
  analyticsSender->ClaimProductOrderStarted(order.TransactionId, order.Sku, order.ProductId, order.TransactionId);
  const auto succeed = [self = shared_from_this(), order,
                        success = std::move(success)](const Models::Content& content) {
    // The success event follows the encoding and the callback, so an exception from either keeps
    // it from being sent. A failure is reported before its callback.
    Notify(success, self->encoder->ToEntity(content));
    self->analyticsSender->ClaimProductOrderSucceeded(order.TransactionId, order.Sku, order.ProductId,
                                                      order.TransactionId);
  };
  const auto fail = [self = shared_from_this(), order, failure = std::move(failure)](const Error& error) {
    self->analyticsSender->ClaimProductOrderFailed(order.TransactionId, order.Sku, order.ProductId, order.TransactionId,
                                                   error.Code, error.Message);
    Notify(failure, error);
  };
  handler->ClaimProductOrder(order, succeed, fail);
}

}  // namespace Corvana::Platform::Store
