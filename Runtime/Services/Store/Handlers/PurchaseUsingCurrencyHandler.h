/*
 * Declares purchases paid with currencies instead of money, as an interface and its networked
 * implementation. One call covers products from the catalogue and from offers, and the
 * implementation tells them apart by the product itself.
 */
#pragma once

#include <memory>
#include <utility>

#include "API/Store/PurchaseParams.h"
#include "Runtime/Services/Store/Encoders/StoreEncoder.h"
#include "Runtime/Services/Store/Handlers/ServiceRouteProvider.h"

namespace Corvana::Platform::Store {

class IPurchaseUsingCurrencyHandler {
 public:
  virtual ~IPurchaseUsingCurrencyHandler() = default;

  // Unlike a claim, success here receives the content as an entity, already encoded.
  virtual void BuyProduct(IReadOnlyProduct& product, const PurchaseParams& params, Callback<Content> success,
                          Callback<Error> failure) = 0;
};

class PurchaseUsingCurrencyHandler final : public IPurchaseUsingCurrencyHandler {
 public:
  // Both pointers are dereferenced without a check when a purchase is made, so neither may be
  // null.
  PurchaseUsingCurrencyHandler(std::shared_ptr<IPlatformNetworking> networkClient,
                               std::shared_ptr<IStoreEncoder> encoder)
      : networkClient(std::move(networkClient)), encoder(std::move(encoder)) {}

  void BuyProduct(IReadOnlyProduct& product, const PurchaseParams& params, Callback<Content> success,
                  Callback<Error> failure) override;

 private:
  // Both builders send nothing; BuyProduct picks one and sends its request.
  [[nodiscard]] RouteRequest BuyCatalogueProduct(IReadOnlyProduct& product, const PurchaseParams& params) const;
  [[nodiscard]] RouteRequest BuyOfferProduct(IReadOnlyProduct& product, const PurchaseParams& params) const;

  const std::shared_ptr<IPlatformNetworking> networkClient;
  const std::shared_ptr<IStoreEncoder> encoder;
  const ServiceRouteProvider storeServiceRouter;
};

}  // namespace Corvana::Platform::Store
