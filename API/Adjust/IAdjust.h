#pragma once

#include <string>

#include "API/Core/IPlatformService.h"

namespace Corvana::Platform {

enum class AdjustLogLevel { Verbose = 1, Debug, Info, Warn, Error, Assert, Suppress };

struct AdjustEvent {
  std::string EventToken{};
};

/// Install attribution. A call that comes before the tracking-consent decision is dropped with a warning.
class IAdjust : public IPlatformService {
 public:
  /// Absent until the service has started.
  [[nodiscard]] virtual std::optional<AdjustLogLevel> AdjustOwnLogLevel() const = 0;

  virtual void LogEvent(const AdjustEvent& adjustEvent) = 0;
  void LogEvent(const std::string& eventId) { LogEvent(AdjustEvent{eventId}); }
  virtual void AppWillOpen(const std::string& url) = 0;
};

}  // namespace Corvana::Platform
