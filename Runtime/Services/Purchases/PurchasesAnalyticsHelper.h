#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "API/Analytics/IAnalytics.h"
#include "API/Purchases/PurchaseError.h"

namespace Corvana::Platform::Purchases {

/// Reports how billing's initialization goes. An end belongs to the flow that began last.
class PurchasesAnalyticsHelper {
 public:
  explicit PurchasesAnalyticsHelper(std::shared_ptr<IAnalytics> analytics) : analytics(std::move(analytics)) {}

  void SendStartInitEvent();
  void SendSuccessInitEvent() const;
  void SendFailedInitEvent(const PurchaseError& error) const;
  void SendNotInitEvent(const std::string& method) const;

 private:
  [[nodiscard]] Base::TextMap GenerateInitFinishParams() const;
  void SendEvent(std::string_view prefix, std::string_view eventName, const Base::TextMap& parameters) const;

  const std::shared_ptr<IAnalytics> analytics;
  std::string flowId;
  /// In Unix milliseconds.
  std::int64_t initStartTime = 0;
};

}  // namespace Corvana::Platform::Purchases
