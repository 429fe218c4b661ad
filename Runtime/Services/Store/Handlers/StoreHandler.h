/*
 * Declares the two reads of the store service, pending orders and store content. The first gives
 * entities and the second a wire model, so a caller of the second has to encode it when it needs
 * entities.
 */
#pragma once

#include <memory>
#include <utility>

#include "Runtime/Services/Store/Encoders/StoreEncoder.h"
#include "Runtime/Services/Store/Handlers/ServiceRouteProvider.h"

namespace Corvana::Platform::Store {

class IStoreHandler {
 public:
  virtual ~IStoreHandler() = default;

  virtual void RequestPendingOrders(Callback<PendingOrders> success, Callback<Error> failure) = 0;
  // Shares its name with a method of IStoreConfigurationHandler, which delivers the entity
  // instead.
  virtual void RequestStoreContent(Callback<Models::StoreContent> success, Callback<Error> failure) = 0;
};

class StoreHandler final : public IStoreHandler {
 public:
  StoreHandler(std::shared_ptr<IPlatformNetworking> networkClient, std::shared_ptr<IStoreEncoder> encoder,
               std::shared_ptr<IServiceRouteProvider> serviceRouteProvider)
      : networkClient(std::move(networkClient)),
        encoder(std::move(encoder)),
        serviceRouteProvider(std::move(serviceRouteProvider)) {}

  void RequestPendingOrders(Callback<PendingOrders> success, Callback<Error> failure) override;
  void RequestStoreContent(Callback<Models::StoreContent> success, Callback<Error> failure) override;

 private:
  const std::shared_ptr<IPlatformNetworking> networkClient;
  const std::shared_ptr<IStoreEncoder> encoder;
  // Passed in rather than made here, so the address is the choice of whoever builds the handler;
  // it must not be null.
  const std::shared_ptr<IServiceRouteProvider> serviceRouteProvider;
};

}  // namespace Corvana::Platform::Store
