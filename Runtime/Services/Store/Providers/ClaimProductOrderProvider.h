/*
 * Declares the claiming of a product order, as an interface and as its implementation over a
 * handler, an encoder, a logger and an analytics sender. A claim keeps its state in the callbacks
 * given to the handler and none in the provider, so claims don't affect one another here.
 */
#pragma once

#include <memory>
#include <utility>

#include "API/Logging/IPlatformLogger.h"
#include "Runtime/Services/Store/Analytics/AnalyticsSender.h"
#include "Runtime/Services/Store/Encoders/StoreEncoder.h"
#include "Runtime/Services/Store/Handlers/ClaimProductOrderHandler.h"

namespace Corvana::Platform::Store {

class IClaimProductOrderProvider {
 public:
  virtual ~IClaimProductOrderProvider() = default;

  virtual void ClaimProductOrder(IReadOnlyIapOrder& order, Callback<Content> success, Callback<Error> failure) = 0;
};

// Has to be owned by a shared_ptr before the first claim, because claiming calls shared_from_this,
// which throws std::bad_weak_ptr otherwise.
class ClaimProductOrderProvider final : public IClaimProductOrderProvider,
                                        public std::enable_shared_from_this<ClaimProductOrderProvider> {
 public:
  ClaimProductOrderProvider(std::shared_ptr<IClaimProductOrderHandler> handler, std::shared_ptr<IStoreEncoder> encoder,
                            std::shared_ptr<IPlatformLogger> logger, std::shared_ptr<IAnalyticsSender> analyticsSender)
      : handler(std::move(handler)),
        encoder(std::move(encoder)),
        logger(std::move(logger)),
        analyticsSender(std::move(analyticsSender)) {}

  void ClaimProductOrder(IReadOnlyIapOrder& order, Callback<Content> success, Callback<Error> failure) override;

 private:
  const std::shared_ptr<IClaimProductOrderHandler> handler;
  const std::shared_ptr<IStoreEncoder> encoder;
  const std::shared_ptr<IPlatformLogger> logger;
  const std::shared_ptr<IAnalyticsSender> analyticsSender;
};

}  // namespace Corvana::Platform::Store
