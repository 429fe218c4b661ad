#pragma once

#include "Runtime/Core/Logging/SilentLogger.h"
#include "Runtime/Core/Networking/IPlatformNetworkingBinding.h"

namespace Corvana::Platform {

class PlatformNetworkingAndroidBinding final : public IPlatformNetworkingBinding {
 public:
  void SetLogger(std::weak_ptr<IPlatformLogger> newLogger) override { logger = std::move(newLogger); }
  void SetPlatformHeader(const NameValueCollection& headers) override;

 private:
  WeakLogger logger;
};

}  // namespace Corvana::Platform
