#pragma once

#include <string>

#include "Runtime/Services/Store/Analytics/AnalyticsSender.h"
#include "Runtime/Services/Store/Cache/StoreCache.h"

namespace Corvana::Platform::Store::PurchaseInfoEvent {

/// Reports the product as it was sold. A SKU that the catalogue does not list has the reference price 0.
void Send(IAnalyticsSender& analyticsSender, const IReadOnlyStoreCache& cache, IReadOnlyProduct& product,
          const std::string& purchaseId, const std::string& transactionId);

}  // namespace Corvana::Platform::Store::PurchaseInfoEvent
