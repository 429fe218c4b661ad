#pragma once

#include <memory>
#include <string>
#include <vector>

#include "API/Analytics/AnalyticsOptions.h"
#include "API/Telemetry/IPlatformTelemetry.h"
#include "API/Threading/IPlatformThreading.h"
#include "Runtime/Services/Analytics/VexilAndroidLogger.h"

namespace Corvana::Platform {

/// The SDK's own logger, which also speaks for the analytics library.
class IVexil : public IAnalyticsLogger {
 public:
  virtual void SetHeaderModifier(const std::string& key, const std::string& value) = 0;
  virtual void AddTrackingConsentListener(Callback<bool> consentBlock) = 0;
  virtual void TriggerAllEventsUpload() = 0;
};

/// Its handler of the consent reaches it by pointer, which is safe: the event belongs to its own binding, and is raised
/// only inside its own calls.
class VexilAnalyticsLogger final : public IVexil, private Base::Owner {
 public:
  VexilAnalyticsLogger(const IPlatformIdentification& identification, std::shared_ptr<IPlatformThreading> threading,
                       IPlatformTelemetry& telemetry, bool isDebugBuild, IAnalyticsOptions& options);

  void LogEvent(const std::string& eventId, const EventParameters& parameters, bool oneTime) override;
  void SetHeaderModifier(const std::string& key, const std::string& value) override;
  void AddTrackingConsentListener(Callback<bool> consentBlock) override;
  void TriggerAllEventsUpload() override;

 private:
  void OnTrackingConsentResolved(bool consent);
  void CallConsentBlocks(bool consent);

  const std::shared_ptr<IPlatformThreading> threading;
  const std::shared_ptr<IHistogram> sessionDurationHistogram;
  const std::unique_ptr<IVexilBinding> binding;
  std::vector<Callback<bool>> consentBlocks;
  Base::Subscription sessionSubscription;
  Base::Subscription consentSubscription;
};

}  // namespace Corvana::Platform
