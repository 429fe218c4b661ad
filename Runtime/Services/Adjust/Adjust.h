#pragma once

#include <memory>
#include <optional>
#include <string>

#include "API/Analytics/IAnalytics.h"
#include "API/Logging/IPlatformLogger.h"
#include "Runtime/Services/Adjust/IAdjustInternal.h"
#include "engine/java/JavaBridge.h"

namespace Corvana::Platform {

/// Its consent listener reaches it while it lives, which is safe while analytics calls those listeners on the main
/// thread, where the SDK drops it too. The SDK's own analytics does; debug builds check that an app's does as well.
class Adjust final : public IAdjustInternal, private Base::Owner {
 public:
  /// Starts the Adjust SDK when the tracking-consent decision arrives, whatever it is.
  Adjust(const AdjustOptions& options, const std::shared_ptr<IPlatformIdentification>& identification,
         IAnalytics& analytics, std::shared_ptr<IPlatformLogger> logger,
         const std::shared_ptr<IPlatformThreading>& threading);

  void Initialize(const AdjustOptions& options, const IPlatformIdentification& identification,
                  IPlatformThreading& threading) override;
  [[nodiscard]] bool IsInitialized() const override { return isInitialized; }
  [[nodiscard]] std::optional<AdjustLogLevel> AdjustOwnLogLevel() const override { return ownLogLevel; }

  using IAdjust::LogEvent;
  void LogEvent(const AdjustEvent& adjustEvent) override;
  void AppWillOpen(const std::string& url) override;

 private:
  const Engine::JavaClass java{"com.corvanaworks.platform.attribution.Adjust"};
  const std::shared_ptr<IPlatformLogger> logger;
  std::optional<AdjustLogLevel> ownLogLevel;
  bool isInitialized = false;
};

}  // namespace Corvana::Platform
