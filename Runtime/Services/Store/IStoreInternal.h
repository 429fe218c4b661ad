#pragma once

#include <memory>

#include "API/Analytics/IAnalytics.h"
#include "API/Identification/IPlatformIdentification.h"
#include "API/Networking/IPlatformNetworking.h"
#include "API/Store/IStore.h"
#include "API/Store/StoreOptions.h"
#include "Runtime/Services/Purchases/IPurchasesInternal.h"

namespace Corvana::Platform::Store {

/// The services that the store works through.
struct StoreDependencies {
  std::shared_ptr<Purchases::IPurchasesInternal> Purchases;
  std::shared_ptr<IAnalytics> Analytics;
  std::shared_ptr<IPlatformIdentification> Identification;
  std::shared_ptr<IPlatformNetworking> Networking;
};

/// The store as the builder drives it.
class IStoreInternal : public IStore {
 public:
  /// Fetches the content, then starts billing with its SKUs. May be tried again when the content could not be fetched.
  virtual void Initialize(const StoreOptions& options, const StoreDependencies& services) = 0;
  [[nodiscard]] bool IsInitialized() const override = 0;
  /// For good: it starts no purchase and answers as not initialized, and an initialization under way ends so.
  virtual void Dispose() = 0;
};

}  // namespace Corvana::Platform::Store
