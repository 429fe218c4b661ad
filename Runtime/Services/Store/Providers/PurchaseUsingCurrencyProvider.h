/*
 * Passes a currency purchase on to the handler after a debug log line. PurchaseProvider calls it
 * once the wallet is charged and the content given, so a failure told from here comes too late to
 * stop either. Both callbacks go to the handler unchanged.
 */
#pragma once

#include <memory>
#include <utility>

#include "API/Logging/IPlatformLogger.h"
#include "Runtime/Services/Store/Handlers/PurchaseUsingCurrencyHandler.h"

namespace Corvana::Platform::Store {

class IPurchaseUsingCurrencyProvider {
 public:
  virtual ~IPurchaseUsingCurrencyProvider() = default;

  virtual void BuyProduct(IReadOnlyProduct& product, const PurchaseParams& params, Callback<Content> success,
                          Callback<Error> failure) = 0;
};

// Calls the logger and the handler without a null check, so both have to be there at construction.
class PurchaseUsingCurrencyProvider final : public IPurchaseUsingCurrencyProvider {
 public:
  PurchaseUsingCurrencyProvider(std::shared_ptr<IPlatformLogger> logger,
                                std::shared_ptr<IPurchaseUsingCurrencyHandler> handler)
      : logger(std::move(logger)), handler(std::move(handler)) {}

  void BuyProduct(IReadOnlyProduct& product, const PurchaseParams& params, Callback<Content> success,
                  Callback<Error> failure) override {
    logger->LogDebug("Buying product {0} using currencies.", product.Id);
    handler->BuyProduct(product, params, std::move(success), std::move(failure));
  }

 private:
  const std::shared_ptr<IPlatformLogger> logger;
  const std::shared_ptr<IPurchaseUsingCurrencyHandler> handler;
};

}  // namespace Corvana::Platform::Store
