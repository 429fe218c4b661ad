/*
 * Declares the class through which subscriptions are started, renewed, ended and restored on the
 * server. It adds no interface of its own: IStoreCheatsProvider is another name for IStoreCheats,
 * so the class can stand wherever an IStoreCheats is taken.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "API/Logging/IPlatformLogger.h"
#include "Runtime/Services/Store/Handlers/StoreCheatsHandler.h"

namespace Corvana::Platform::Store {

using IStoreCheatsProvider = IStoreCheats;

// Keeps nothing between calls but its logger and handler, neither of which may be null.
class StoreCheatsProvider final : public IStoreCheatsProvider {
 public:
  StoreCheatsProvider(std::shared_ptr<IPlatformLogger> logger, std::shared_ptr<IStoreCheatsHandler> handler)
      : logger(std::move(logger)), handler(std::move(handler)) {}

  void Subscribe(const std::string& sku, Callback<> success, Callback<Error> failure) override;
  void RenewSubscription(const std::string& transactionId, Callback<> success, Callback<Error> failure) override;
  void EndSubscription(const std::string& transactionId, Callback<> success, Callback<Error> failure) override;
  void RestoreSubscription(const std::string& transactionId, Callback<> success, Callback<Error> failure) override;

 private:
  const std::shared_ptr<IPlatformLogger> logger;
  const std::shared_ptr<IStoreCheatsHandler> handler;
};

}  // namespace Corvana::Platform::Store
