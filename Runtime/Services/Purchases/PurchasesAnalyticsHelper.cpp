#include "Runtime/Services/Purchases/PurchasesAnalyticsHelper.h"

#include <fmt/core.h>

#include "engine/host/Host.h"

namespace Corvana::Platform::Purchases {
namespace {

using Engine::Host;

constexpr std::string_view FlowStart = "FlowStart_";
constexpr std::string_view FlowEnd = "FlowEnd_";

}  // namespace

void PurchasesAnalyticsHelper::SendStartInitEvent() {
  flowId = Host::Current().NewGuid();
  initStartTime = Host::Current().UtcNow().UnixMilliseconds();
  SendEvent(FlowStart, "InitializationStarted", {{"purchasesFlowId", flowId}});
}

void PurchasesAnalyticsHelper::SendSuccessInitEvent() const {
  SendEvent(FlowEnd, "InitializationSucceeded", GenerateInitFinishParams());
}

void PurchasesAnalyticsHelper::SendFailedInitEvent(const PurchaseError& error) const {
  Base::TextMap parameters = GenerateInitFinishParams();
  parameters.Set("errorCode", Base::EnumName(error.Error));
  parameters.Set("errorReason", error.Reason);
  SendEvent(FlowEnd, "InitializationFailed", parameters);
}

void PurchasesAnalyticsHelper::SendNotInitEvent(const std::string& method) const {
  SendEvent(FlowStart, "NotInitialized", {{"initStartTime", std::to_string(initStartTime)}, {"method", method}});
}

Base::TextMap PurchasesAnalyticsHelper::GenerateInitFinishParams() const {
  const std::int64_t initFinishTime = Host::Current().UtcNow().UnixMilliseconds();
  return {{"purchasesFlowId", flowId},
          {"initStartTime", std::to_string(initStartTime)},
          {"initFinishTime", std::to_string(initFinishTime)},
          {"totalElapsedTime", std::to_string(initFinishTime - initStartTime)}};
}

void PurchasesAnalyticsHelper::SendEvent(std::string_view prefix, std::string_view eventName,
                                         const Base::TextMap& parameters) const {
  analytics->SendEvent(fmt::format("purchases:{}{}", prefix, eventName), parameters, /*oneTime=*/false);
}

}  // namespace Corvana::Platform::Purchases
