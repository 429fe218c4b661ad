/*
 * Declares the networked implementation of the subscription cheats. The handler interface is just
 * an alias of IStoreCheats, so this class can be passed wherever the cheats are expected, with no
 * adapter between.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Runtime/Services/Store/Handlers/ServiceRouteProvider.h"
#include "Runtime/Services/Store/IStoreCheats.h"

namespace Corvana::Platform::Store {

using IStoreCheatsHandler = IStoreCheats;

// Keeps no record of subscriptions: callers must hold on to the transaction ids themselves.
class StoreCheatsHandler final : public IStoreCheatsHandler {
 public:
  explicit StoreCheatsHandler(std::shared_ptr<IPlatformNetworking> networkClient)
      : networkClient(std::move(networkClient)) {}

  void Subscribe(const std::string& sku, Callback<> success, Callback<Error> failure) override;
  void RenewSubscription(const std::string& transactionId, Callback<> success, Callback<Error> failure) override;
  void EndSubscription(const std::string& transactionId, Callback<> success, Callback<Error> failure) override;
  void RestoreSubscription(const std::string& transactionId, Callback<> success, Callback<Error> failure) override;

 private:
  // The common end of the four public methods, which differ in route and body alone.
  void Send(ServiceRoute route, Base::JsonValue body, Callback<> success, Callback<Error> failure);

  const std::shared_ptr<IPlatformNetworking> networkClient;
  const ServiceRouteProvider storeServiceRouter;
};

}  // namespace Corvana::Platform::Store
