#pragma once

#include <string>

#include "API/Analytics/IAnalytics.h"
#include "Runtime/Services/Analytics/AnalyticsHelper.h"

namespace Corvana::Platform {

/// Describes each event to AnalyticsHelper.
class ConsoleAnalyticsLogger final : public IAnalyticsLogger {
 public:
  void LogEvent(const std::string& eventId, const EventParameters& parameters, bool oneTime) override {
    std::string text;
    for (const auto& [key, value] : parameters) text += fmt::format("{}: {}\n", key, value.value_or("null"));
    AnalyticsHelper::Log("[ConsoleAnalyticsLogger] LogEvent eventId:{0} oneTime:{1}\nparameters: {2}", eventId, oneTime,
                         text);
  }
};

}  // namespace Corvana::Platform
