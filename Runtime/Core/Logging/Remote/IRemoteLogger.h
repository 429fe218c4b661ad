#pragma once

#include "API/Logging/LogMessage.h"

namespace Corvana::Platform {

/// Takes entries on the thread that logs them.
class IRemoteLogger {
 public:
  virtual ~IRemoteLogger() = default;

  virtual void Log(LogMessage logMessage) = 0;
  virtual void Pause() = 0;
  virtual void Resume() = 0;
};

}  // namespace Corvana::Platform
