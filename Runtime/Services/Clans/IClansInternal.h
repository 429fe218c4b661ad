#pragma once

#include <memory>

#include "API/Analytics/IAnalytics.h"
#include "API/Clans/IClansCenter.h"
#include "API/Identification/IPlatformIdentification.h"
#include "API/Networking/IPlatformNetworking.h"
#include "Runtime/Core/Account/IPlatformAccountManagerInternal.h"

namespace Corvana::Platform::Clans {

/// The clans center as the builder drives it.
class IClansInternal : public IClansCenter {
 public:
  /// Once, right after the center is made. The player is synchronized once the account is authenticated; analytics
  /// may be null.
  virtual void Initialize(const ClansOptions& clansOptions, std::shared_ptr<IAnalytics> analytics,
                          std::shared_ptr<IPlatformIdentification> identification,
                          std::shared_ptr<IPlatformNetworking> networking,
                          std::shared_ptr<IPlatformAccountManagerInternal> accountManager) = 0;
};

}  // namespace Corvana::Platform::Clans
