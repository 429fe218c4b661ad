/*
 * Maps each store operation to its HTTP method and path on one service address. A route is built
 * anew on each call and nothing is sent from here; handlers put the route into a request. Most
 * handlers here make their own provider with the default address, while StoreHandler is given one
 * through the interface.
 */
#pragma once

#include <string>
#include <utility>

#include "Runtime/Core/Networking/ServiceRoute.h"

namespace Corvana::Platform::Store {

// Lets a handler be pointed at another address or at other paths without a change to its own code.
class IServiceRouteProvider {
 public:
  virtual ~IServiceRouteProvider() = default;

  [[nodiscard]] virtual std::string Host() const = 0;
  [[nodiscard]] virtual std::string Port() const = 0;
  // The plain and the offer routes are not interchangeable, because their request bodies differ.
  [[nodiscard]] virtual ServiceRoute CreateIntentToBuyRoute() const = 0;
  [[nodiscard]] virtual ServiceRoute CreateIntentToBuyOfferRoute() const = 0;
  [[nodiscard]] virtual ServiceRoute GetStoreContentRoute() const = 0;
  [[nodiscard]] virtual ServiceRoute BuyProductRoute() const = 0;
  [[nodiscard]] virtual ServiceRoute BuyOfferProductRoute() const = 0;
  [[nodiscard]] virtual ServiceRoute ClaimProductOrderRoute() const = 0;
  [[nodiscard]] virtual ServiceRoute GetPendingOrdersRoute() const = 0;
  [[nodiscard]] virtual ServiceRoute SubscribeRoute() const = 0;
  [[nodiscard]] virtual ServiceRoute RenewRoute() const = 0;
  // Serves the handlers' EndSubscription, and its path says "end" as well.
  [[nodiscard]] virtual ServiceRoute CancelRoute() const = 0;
  [[nodiscard]] virtual ServiceRoute RestoreRoute() const = 0;
};

class ServiceRouteProvider final : public IServiceRouteProvider {
 public:
  // Used when no address is passed to the constructor.
  static constexpr auto DefaultHost = PlatformServices::StoreHost;

  // The default argument makes this the default constructor too, which handlers rely on for their
  // provider members. Being explicit, it never turns a ServiceAddress into a provider silently.
  explicit ServiceRouteProvider(ServiceAddress address = ServiceAddress::Of(DefaultHost))
      : address(std::move(address)) {}

  [[nodiscard]] std::string Host() const override { return address.Host; }
  [[nodiscard]] std::string Port() const override { return address.Port; }
  // Post, Get and Put come without a prefix from the using enum declaration in the private part.
  [[nodiscard]] ServiceRoute CreateIntentToBuyRoute() const override {
    return address.Route(Post, "/v1/purchase-intentions");
  }
  [[nodiscard]] ServiceRoute CreateIntentToBuyOfferRoute() const override {
    return address.Route(Post, "/v1/offers/purchase-intentions");
  }
  [[nodiscard]] ServiceRoute GetStoreContentRoute() const override { return address.Route(Get, "/v1/store-content"); }
  [[nodiscard]] ServiceRoute BuyProductRoute() const override { return address.Route(Post, "/v1/products/buy"); }
  [[nodiscard]] ServiceRoute BuyOfferProductRoute() const override {
    return address.Route(Post, "/v1/offers/products/buy");
  }
  // A claim changes an order that already exists and goes out as Put, as do ending and restoring a
  // subscription; purchases, new subscriptions and renewals go out as Post.
  [[nodiscard]] ServiceRoute ClaimProductOrderRoute() const override {
    return address.Route(Put, "/v1/orders/iap/claim");
  }
  [[nodiscard]] ServiceRoute GetPendingOrdersRoute() const override { return address.Route(Get, "/v1/orders/pending"); }
  [[nodiscard]] ServiceRoute SubscribeRoute() const override { return address.Route(Post, "/v1/subscriptions"); }
  [[nodiscard]] ServiceRoute RenewRoute() const override { return address.Route(Post, "/v1/subscriptions/renew"); }
  [[nodiscard]] ServiceRoute CancelRoute() const override { return address.Route(Put, "/v1/subscriptions/end"); }
  [[nodiscard]] ServiceRoute RestoreRoute() const override { return address.Route(Put, "/v1/subscriptions/restore"); }

 private:
  using enum HTTPMethod;

  // Const, so host and port stay the same for the provider's whole life.
  const ServiceAddress address;
};

}  // namespace Corvana::Platform::Store
