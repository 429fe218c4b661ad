#pragma once

#include "API/Adjust/AdjustOptions.h"
#include "API/Identification/IPlatformIdentification.h"
#include "API/Threading/IPlatformThreading.h"

namespace Corvana::Platform {

class IAdjustInternal : public IAdjust {
 public:
  /// Configures and starts the Adjust SDK, then calls the options' Initialized.
  virtual void Initialize(const AdjustOptions& options, const IPlatformIdentification& identification,
                          IPlatformThreading& threading) = 0;
};

}  // namespace Corvana::Platform
