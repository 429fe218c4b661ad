/*
 * Declares the store's analytics as an interface with one method for each event, and the class
 * that sends them. Store code can depend on IAnalyticsSender alone, while AnalyticsSender needs
 * the analytics and threading services at construction. The events fall into families tied by
 * their ids: product purchases by purchase id, payments by SKU and product and then transaction
 * id, and claims by order id as well. No method returns a result, so a caller learns nothing about
 * the delivery of an event.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "API/Analytics/IAnalytics.h"
#include "API/Store/PurchaseParams.h"
#include "API/Store/StoreContent.h"
#include "API/Threading/IPlatformThreading.h"

namespace Corvana::Platform::Store {

using Placement = std::optional<AnalyticsPlacement>;

/// Empty without a placement.
[[nodiscard]] inline std::string ValueOf(const Placement& placement) { return placement ? placement->Value : ""; }

// The order of the calls is up to the caller. Nothing here checks that a start came before its
// success or failure, so a call that is left out or doubled shows as a gap or a duplicate in the
// events.
class IAnalyticsSender {
 public:
  virtual ~IAnalyticsSender() = default;

  // The purchase id joins this event with its success or failure, since the same product may be
  // attempted many times.
  virtual void BuyProductAttempted(const std::string& productId, const std::string& purchaseId,
                                   const Placement& placement) = 0;
  // The flag comes before the ids, unlike in the other two events of this family.
  virtual void BuyProductSucceeded(bool convertedCurrencies, const std::string& productId,
                                   const std::string& purchaseId, const Placement& placement,
                                   const std::string& supplementaryIapProductId) = 0;
  // Takes a reason only, with no separate error code as the claim, intention and IAP failures
  // have.
  virtual void BuyProductFailed(const std::string& productId, const std::string& purchaseId, const Placement& placement,
                                const std::string& reason) = 0;
  // Reports the ids of the products only, so a change of supply alone gives an event with the same
  // ids as before.
  virtual void StoreContentUpdated(IReadOnlyStoreContent& storeContent) = 0;
  /// Only the first currency of the cost is reported.
  virtual void PurchaseInfo(const std::string& productId, const std::string& purchaseId, const std::string& sku,
                            const std::string& transactionId, IReadOnlyContent& content,
                            const CurrencyAmounts& currencyCost, double skuReferencePrice) = 0;

  // The three claim events take the same four ids in the same order. All are strings, so the
  // compiler won't notice two that are swapped.
  virtual void ClaimProductOrderStarted(const std::string& orderId, const std::string& sku,
                                        const std::string& productId, const std::string& transactionId) = 0;
  virtual void ClaimProductOrderSucceeded(const std::string& orderId, const std::string& sku,
                                          const std::string& productId, const std::string& transactionId) = 0;
  virtual void ClaimProductOrderFailed(const std::string& orderId, const std::string& sku, const std::string& productId,
                                       const std::string& transactionId, const std::string& errorCode,
                                       const std::string& errorReason) = 0;

  // Carries no purchase id, so it can be matched with the events below only by SKU and product.
  virtual void BuyProductStarted(const std::string& sku, const Placement& placement, const std::string& productId) = 0;
  virtual void ConcurrentIapNotAllowed(const std::string& sku, const std::string& productId) = 0;
  // Leaves out the placement, which in this family only the two start events report.
  virtual void CreateIntentionToBuySucceeded(const std::string& sku, const std::string& productId) = 0;
  virtual void CreateIntentionToBuyFailed(const std::string& sku, const std::string& productId,
                                          const std::string& errorCode, const std::string& errorReason) = 0;
  virtual void IapStarted(const std::string& sku, const std::string& productId, const Placement& placement) = 0;
  // Adds the transaction id, which IapStarted doesn't have.
  virtual void IapSucceeded(const std::string& sku, const std::string& productId, const std::string& transactionId) = 0;
  // An empty transaction id goes out as it is, so a failure without a transaction can still be
  // reported.
  virtual void IapFailed(const std::string& sku, const std::string& productId, const std::string& transactionId,
                         const std::string& errorCode, const std::string& errorReason) = 0;

  // Names all SKUs of one initialization. The two outcomes below carry none, so only their order
  // in time ties them to it.
  virtual void InitializeIap(const std::vector<std::string>& skus) = 0;
  virtual void IapInitializationSucceeded() = 0;
  virtual void IapInitializationFailed(const std::string& errorCode, const std::string& errorReason) = 0;
};

// Keeps no event data, only the two services, so one instance can serve all events.
class AnalyticsSender final : public IAnalyticsSender {
 public:
  AnalyticsSender(std::shared_ptr<IAnalytics> analytics, std::shared_ptr<IPlatformThreading> threading)
      : analytics(std::move(analytics)), threading(std::move(threading)) {}

  void BuyProductAttempted(const std::string& productId, const std::string& purchaseId,
                           const Placement& placement) override;
  void BuyProductSucceeded(bool convertedCurrencies, const std::string& productId, const std::string& purchaseId,
                           const Placement& placement, const std::string& supplementaryIapProductId) override;
  void BuyProductFailed(const std::string& productId, const std::string& purchaseId, const Placement& placement,
                        const std::string& reason) override;
  void StoreContentUpdated(IReadOnlyStoreContent& storeContent) override;
  void PurchaseInfo(const std::string& productId, const std::string& purchaseId, const std::string& sku,
                    const std::string& transactionId, IReadOnlyContent& content, const CurrencyAmounts& currencyCost,
                    double skuReferencePrice) override;
  void ClaimProductOrderStarted(const std::string& orderId, const std::string& sku, const std::string& productId,
                                const std::string& transactionId) override;
  void ClaimProductOrderSucceeded(const std::string& orderId, const std::string& sku, const std::string& productId,
                                  const std::string& transactionId) override;
  void ClaimProductOrderFailed(const std::string& orderId, const std::string& sku, const std::string& productId,
                               const std::string& transactionId, const std::string& errorCode,
                               const std::string& errorReason) override;
  void BuyProductStarted(const std::string& sku, const Placement& placement, const std::string& productId) override;
  void ConcurrentIapNotAllowed(const std::string& sku, const std::string& productId) override;
  void CreateIntentionToBuySucceeded(const std::string& sku, const std::string& productId) override;
  void CreateIntentionToBuyFailed(const std::string& sku, const std::string& productId, const std::string& errorCode,
                                  const std::string& errorReason) override;
  void IapStarted(const std::string& sku, const std::string& productId, const Placement& placement) override;
  void IapSucceeded(const std::string& sku, const std::string& productId, const std::string& transactionId) override;
  void IapFailed(const std::string& sku, const std::string& productId, const std::string& transactionId,
                 const std::string& errorCode, const std::string& errorReason) override;
  void InitializeIap(const std::vector<std::string>& skus) override;
  void IapInitializationSucceeded() override;
  void IapInitializationFailed(const std::string& errorCode, const std::string& errorReason) override;

 private:
  // A template on the message type, so one function serves every event. Its body is in the .cpp
  // file, which spares this header the generated message headers; an inline method here that
  // called it would lack the definition wherever else the header is included.
  void Send(auto event);

  // Both pointers are const, so the services can't be exchanged after construction and the class
  // can't be assigned.
  const std::shared_ptr<IAnalytics> analytics;
  const std::shared_ptr<IPlatformThreading> threading;
};

}  // namespace Corvana::Platform::Store
