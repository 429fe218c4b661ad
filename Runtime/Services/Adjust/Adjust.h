#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "API/Adjust/AdjustOptions.h"
#include "API/Analytics/IAnalytics.h"
#include "API/Identification/IPlatformIdentification.h"
#include "API/Threading/IPlatformThreading.h"
#include "engine/java/JavaBridge.h"

namespace Corvana::Platform {

class Adjust final : public IAdjust, private Base::Owner {
 public:
  /// Starts the Adjust SDK when the tracking-consent decision arrives, whatever it is.
  Adjust(const AdjustOptions& options, const std::shared_ptr<IPlatformIdentification>& identification,
         IAnalytics& analytics, std::shared_ptr<IPlatformLogger> logger,
         const std::shared_ptr<IPlatformThreading>& threading);

  [[nodiscard]] bool IsInitialized() const override { return ownLogLevel.has_value(); }
  [[nodiscard]] std::optional<AdjustLogLevel> AdjustOwnLogLevel() const override { return ownLogLevel; }

  using IAdjust::LogEvent;
  void LogEvent(const AdjustEvent& adjustEvent) override;
  void AppWillOpen(const std::string& url) override;

 private:
  void Initialize(const AdjustOptions& options, const IPlatformIdentification& identification,
                  IPlatformThreading& threading);
  [[nodiscard]] bool CheckInitialized(std::string_view operation) const;

  const Engine::JavaClass java{"com.corvanaworks.platform.attribution.Adjust"};
  const std::shared_ptr<IPlatformLogger> logger;
  std::optional<AdjustLogLevel> ownLogLevel;
};

}  // namespace Corvana::Platform
