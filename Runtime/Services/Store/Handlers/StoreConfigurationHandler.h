/*
 * Declares requests for the store content and for single parts of it, each delivered as entities.
 * They share one private template that sends the request, and the stored encoder turns the answer
 * into what the caller asked for.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Runtime/Services/Store/Encoders/StoreEncoder.h"
#include "Runtime/Services/Store/Handlers/ServiceRouteProvider.h"

namespace Corvana::Platform::Store {

/// Fetches the store content, past the cache.
class IStoreConfigurationHandler {
 public:
  virtual ~IStoreConfigurationHandler() = default;

  virtual void RequestStoreContent(Callback<StoreContent> success, Callback<Error> failure) = 0;
};

// The requests for single parts are not in the interface, so a caller needs this concrete type to
// use them.
class StoreConfigurationHandler final : public IStoreConfigurationHandler {
 public:
  StoreConfigurationHandler(std::shared_ptr<IPlatformNetworking> networkClient, std::shared_ptr<IStoreEncoder> encoder)
      : networkClient(std::move(networkClient)), encoder(std::move(encoder)) {}

  void RequestStoreContent(Callback<StoreContent> success, Callback<Error> failure) override;
  void RequestStoreSubscriptions(Callback<std::vector<Subscription>> success, Callback<Error> failure);
  void RequestStoreSections(Callback<std::vector<Section>> success, Callback<Error> failure);
  void RequestStoreRefundConversion(Callback<RefundConversion> success, Callback<Error> failure);

 private:
  // Defined in the source file, which works because the methods that use it are defined there as
  // well.
  template <class View>
  void RequestView(auto pick, Callback<View> success, Callback<Error> failure);

  const std::shared_ptr<IPlatformNetworking> networkClient;
  const std::shared_ptr<IStoreEncoder> encoder;
  const ServiceRouteProvider storeServiceRouter;
};

}  // namespace Corvana::Platform::Store
