/*
 * Declares the step that registers an intention to buy a product under a SKU, as an interface and
 * its networked implementation. It takes no payment itself; success just means that the request
 * went through.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "API/Store/Product.h"
#include "Runtime/Services/Store/Handlers/ServiceRouteProvider.h"

namespace Corvana::Platform::Store {

class IPurchaseIapHandler {
 public:
  virtual ~IPurchaseIapHandler() = default;

  // The SKU is passed apart from the product and is sent as given, without a comparison to the
  // product's own.
  virtual void IntentToBuy(IReadOnlyProduct& product, const std::string& sku, Callback<> success,
                           Callback<Error> failure) = 0;
};

class PurchaseIapHandler final : public IPurchaseIapHandler {
 public:
  explicit PurchaseIapHandler(std::shared_ptr<IPlatformNetworking> networkClient)
      : networkClient(std::move(networkClient)) {}

  void IntentToBuy(IReadOnlyProduct& product, const std::string& sku, Callback<> success,
                   Callback<Error> failure) override;

 private:
  // These two build a request without sending it, so IntentToBuy can treat both alike.
  [[nodiscard]] RouteRequest IntentToBuyProduct(IReadOnlyProduct& product, const std::string& sku) const;
  [[nodiscard]] RouteRequest IntentToBuyOffer(IReadOnlyProduct& product, const std::string& sku) const;

  const std::shared_ptr<IPlatformNetworking> networkClient;
  const ServiceRouteProvider storeServiceRouter;
};

}  // namespace Corvana::Platform::Store
