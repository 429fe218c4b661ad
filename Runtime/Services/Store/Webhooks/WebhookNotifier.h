#pragma once

#include <memory>
#include <string>
#include <utility>

#include "API/Identification/IPlatformIdentification.h"
#include "Runtime/Services/Store/Handlers/ServiceRouteProvider.h"

namespace Corvana::Platform::Store {

/// Tells a test service of a purchase, as the phone's store would.
class IWebhookNotifier {
 public:
  virtual ~IWebhookNotifier() = default;

  virtual void SendNewPurchase(const std::string& transactionId, const std::string& sku, const std::string& productId,
                               const Base::TextMap& customGameData, Callback<> success, Callback<Error> failure) = 0;
};

/// Its credential is the setting "StoreWebhookCredential".
class WebhookNotifier final : public IWebhookNotifier {
 public:
  WebhookNotifier(std::shared_ptr<IServiceRouteProvider> routeProvider, std::shared_ptr<IPlatformNetworking> networking,
                  std::shared_ptr<IPlatformIdentification> identification)
      : routeProvider(std::move(routeProvider)),
        networking(std::move(networking)),
        identification(std::move(identification)) {}

  void SendNewPurchase(const std::string& transactionId, const std::string& sku, const std::string& productId,
                       const Base::TextMap& customGameData, Callback<> success, Callback<Error> failure) override;

 private:
  [[nodiscard]] Base::JsonValue GamePayload(const std::string& productId, Base::TextMap payload) const;
  [[nodiscard]] Base::JsonValue PurchaseRecord(const std::string& transactionId, const std::string& sku) const;

  const std::shared_ptr<IServiceRouteProvider> routeProvider;
  const std::shared_ptr<IPlatformNetworking> networking;
  const std::shared_ptr<IPlatformIdentification> identification;
};

}  // namespace Corvana::Platform::Store
