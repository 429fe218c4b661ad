#pragma once

#include "API/DeviceInfo/IPlatformDeviceInfo.h"

namespace Corvana::Platform {

/// The device's facts as they were last read. Any thread may read and refresh them.
class IPlatformDeviceInfoBinding : public IPlatformDeviceInfo {
 public:
  virtual void Refresh() = 0;
};

}  // namespace Corvana::Platform
