#pragma once

#include <memory>

#include "API/Networking/NameValueCollection.h"

namespace Corvana::Platform {

class IPlatformLogger;

/// Keeps the native side's copy of the platform headers, for the requests that it makes itself.
class IPlatformNetworkingBinding {
 public:
  virtual ~IPlatformNetworkingBinding() = default;

  virtual void SetLogger(std::weak_ptr<IPlatformLogger> newLogger) = 0;
  virtual void SetPlatformHeader(const NameValueCollection& headers) = 0;
};

}  // namespace Corvana::Platform
