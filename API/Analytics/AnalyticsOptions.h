#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Corvana::Platform {

class IAnalytics;
class IAnalyticsLogger;

struct AnalyticsOptions {
  /// They get each event after the SDK's own logger, in this order.
  std::vector<std::shared_ptr<IAnalyticsLogger>> Loggers{};
  /// Replaces the SDK's analytics service, and switches player consent off.
  std::shared_ptr<IAnalytics> CustomAnalytics{};
  /// Set by the builder.
  std::string VexilAppId{};
  std::string LegacyIOSVexilAppId{};
  std::string LegacyAndroidVexilAppId{};
};

using IAnalyticsOptions = const AnalyticsOptions;

}  // namespace Corvana::Platform
