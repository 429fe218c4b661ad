/*
 * Maps the wallet's operations to HTTP methods and paths on one service address. The handlers ask
 * it for a route just before sending, so paths are written down here and not in the handlers. The
 * address is set at construction and does not change, which keeps host, port and routes
 * consistent.
 */
#pragma once

#include <string>
#include <utility>

#include "Runtime/Core/Networking/ServiceRoute.h"

namespace Corvana::Platform::Wallet {

class IServiceRouteProvider {
 public:
  virtual ~IServiceRouteProvider() = default;

  [[nodiscard]] virtual std::string Host() const = 0;
  [[nodiscard]] virtual std::string Port() const = 0;
  [[nodiscard]] virtual ServiceRoute GetWalletRoute() const = 0;
  [[nodiscard]] virtual ServiceRoute GetConversionRatesRoute() const = 0;
  [[nodiscard]] virtual ServiceRoute DeductFundsRoute() const = 0;
  [[nodiscard]] virtual ServiceRoute ConvertFundsRoute() const = 0;
  [[nodiscard]] virtual ServiceRoute InitializeRoute() const = 0;
  [[nodiscard]] virtual ServiceRoute AddFundsRoute() const = 0;
};

class ServiceRouteProvider final : public IServiceRouteProvider {
 public:
  static constexpr auto DefaultHost = PlatformServices::WalletHost;

  // The default lets a handler hold a provider without naming an address; it then talks to the
  // default host.
  explicit ServiceRouteProvider(ServiceAddress address = ServiceAddress::Of(DefaultHost))
      : address(std::move(address)) {}

  [[nodiscard]] std::string Host() const override { return address.Host; }
  [[nodiscard]] std::string Port() const override { return address.Port; }
  // Get and Post come from the using enum further down. Member bodies may use it before its
  // declaration, because they are compiled with the whole class in view.
  [[nodiscard]] ServiceRoute GetWalletRoute() const override { return address.Route(Get, "/v1/wallet"); }
  [[nodiscard]] ServiceRoute GetConversionRatesRoute() const override {
    return address.Route(Get, "/v1/wallet/conversions");
  }
  // Deducting, converting and adding funds are Post routes, matching the handlers that send a body
  // with them.
  [[nodiscard]] ServiceRoute DeductFundsRoute() const override { return address.Route(Post, "/v1/wallet/deduct"); }
  [[nodiscard]] ServiceRoute ConvertFundsRoute() const override { return address.Route(Post, "/v1/wallet/convert"); }
  // A Get route, as the initialize request is sent without a body.
  [[nodiscard]] ServiceRoute InitializeRoute() const override { return address.Route(Get, "/v1/wallet/init"); }
  [[nodiscard]] ServiceRoute AddFundsRoute() const override { return address.Route(Post, "/v1/wallet/add"); }

 private:
  using enum HTTPMethod;

  const ServiceAddress address;
};

}  // namespace Corvana::Platform::Wallet
