/*
 * Declares the claim of an in-app purchase order, as an interface and its networked
 * implementation. The answer arrives through one of the two callbacks, since the call itself
 * returns nothing.
 */
#pragma once

#include <memory>
#include <utility>

#include "API/Store/Order.h"
#include "Runtime/Services/Store/API/Models.h"
#include "Runtime/Services/Store/Handlers/ServiceRouteProvider.h"

namespace Corvana::Platform::Store {

// Success receives Models::Content, so a caller that wants entities must encode it.
class IClaimProductOrderHandler {
 public:
  virtual ~IClaimProductOrderHandler() = default;

  virtual void ClaimProductOrder(IReadOnlyIapOrder& order, Callback<Models::Content> success,
                                 Callback<Error> failure) = 0;
};

class ClaimProductOrderHandler final : public IClaimProductOrderHandler {
 public:
  explicit ClaimProductOrderHandler(std::shared_ptr<IPlatformNetworking> networkClient)
      : networkClient(std::move(networkClient)) {}

  void ClaimProductOrder(IReadOnlyIapOrder& order, Callback<Models::Content> success, Callback<Error> failure) override;

 private:
  const std::shared_ptr<IPlatformNetworking> networkClient;
  // Default-made, so claims go to the default store host.
  const ServiceRouteProvider storeServiceRouter;
};

}  // namespace Corvana::Platform::Store
