#include "Runtime/Services/Store/Webhooks/WebhookNotifier.h"

#include <fmt/core.h>

#include "Runtime/Services/Store/API/Models.h"
#include "Runtime/Services/Store/CustomPayloadKeys.h"
#include "engine/Application.h"

namespace Corvana::Platform::Store {
namespace {

/// The webhook's port, whatever port the store's other routes take.
constexpr const char* WebhookPort = "8002";

/// Only a 200 counts, whatever the body.
Reading<Done, Error> ReadNotified(const RawNetworkResponse& response) {
  if (response.StatusCode == 200) return Done{};
  const std::string message = response.Error
                                  ? response.Error->Message
                                  : fmt::format("Webhook response was {0} instead of 200 OK.", response.StatusCode);
  return Error{.Code = "WebhookNotifierError", .Message = message};
}

}  // namespace

void WebhookNotifier::SendNewPurchase(const std::string& transactionId, const std::string& sku,
                                      const std::string& productId, const Base::TextMap& customGameData,
                                      Callback<> success, Callback<Error> failure) {
  const Properties request{{"customGamePayload", GamePayload(productId, customGameData)},
                           {"purchase", PurchaseRecord(transactionId, sku)},
                           {"eventType", "EVENT_TYPE_NEW_PURCHASE"}};
  const std::string credential = Engine::Application::Current().Info().Settings.Get("StoreWebhookCredential");
  // The store's host is a platform host, so the client adds the tenant and player headers itself.
  const ServiceAddress webhooks{routeProvider->Host(), WebhookPort};
  SendOnRoute<Models::Empty, Done, Error>(*networking,
                                          {.Route = webhooks.Route(HTTPMethod::Post, "/v1/webhooks/purchases"),
                                           .Body = Properties{{"purchaseRequest", request}},
                                           .Headers = {{"Authorization", "Basic " + credential}}},
                                          ReadNotified, Then(std::move(success)), std::move(failure));
}

Base::JsonValue WebhookNotifier::GamePayload(const std::string& productId, Base::TextMap payload) const {
  payload.Set(CustomPayloadKeyProductId, productId);
  payload.Set(CustomPayloadKeyAccountId, identification->Player().AccountId);
  payload.Set(CustomPayloadKeyTenantId, identification->TenantId());
  return payload;
}

Base::JsonValue WebhookNotifier::PurchaseRecord(const std::string& transactionId, const std::string& sku) const {
  const std::string accountId = identification->Player().AccountId;
  return Properties{{"id", transactionId},
                    {"bundleId", identification->BundleId()},
                    {"latestSku", sku},
                    {"originalSku", sku},
                    {"latestPlayerId", accountId},
                    {"originalPlayerId", accountId},
                    {"purchaseType", "PURCHASE_TYPE_PRODUCT"},
                    {"environment", "ENVIRONMENT_SANDBOX"},
                    {"store", "STORE_APPLE"},
                    {"isTrialPeriod", false},
                    {"purchaseTime", "2023-04-28T13:22:39.000Z"},
                    {"cancellationTime", "1970-01-01T00:00:00.000Z"},
                    {"expirationTime", "1970-01-01T00:00:00.000Z"}};
}

}  // namespace Corvana::Platform::Store
