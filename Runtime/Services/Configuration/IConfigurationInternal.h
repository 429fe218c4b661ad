#pragma once

#include <memory>

#include "API/Configuration/ConfigurationOptions.h"
#include "API/Configuration/IConfiguration.h"
#include "API/Core/PlatformEnvironment.h"
#include "API/DeviceInfo/IPlatformDeviceInfo.h"
#include "API/Identification/IPlatformIdentification.h"
#include "API/Logging/IPlatformLogger.h"
#include "API/Networking/IPlatformNetworking.h"

namespace Corvana::Platform::Configuration {

class IConfigurationInternal {
 public:
  virtual ~IConfigurationInternal() = default;

  /// Fetches the default scope, unless the options say not to.
  virtual void Initialize(ConfigurationOptions options, std::shared_ptr<IPlatformNetworking> networkClient,
                          std::shared_ptr<IPlatformIdentification> identification,
                          std::shared_ptr<IPlatformDeviceInfo> deviceInfo, PlatformEnvironment environment,
                          std::shared_ptr<IPlatformLogger> logger) = 0;
};

}  // namespace Corvana::Platform::Configuration
