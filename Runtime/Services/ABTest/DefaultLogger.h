#pragma once

#include <string>

#include "API/ABTest/ABTestOptions.h"

namespace Corvana::Platform::ABTest {

/// Sends nothing: it only marks in the stored settings that it has seen an event with those values.
class DefaultLogger final : public IABTestAnalyticsLogger {
 public:
  void LogEvent(const std::string& eventId, const Base::OrderedMap<Base::JsonValue>& parameters) override;
};

}  // namespace Corvana::Platform::ABTest
