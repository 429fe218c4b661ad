#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Runtime/Services/Analytics/VexilAnalyticsLogger.h"

namespace Corvana::Platform {

/// Hears of the player through a weak handler, so that a player update raised on another thread can't reach it while it
/// is dropped.
class Analytics final : public IAnalytics {
 public:
  [[nodiscard]] static std::shared_ptr<Analytics> Create(IAnalyticsOptions& options,
                                                         IPlatformIdentification& identification,
                                                         std::shared_ptr<IVexil> vexil);

  [[nodiscard]] bool IsInitialized() const override { return true; }

  void AddTrackingConsentListener(Callback<bool> consentBlock) override;
  void SendEvent(const std::string& eventId, const EventParameters& parameters, bool oneTime) override;
  void SendEvent(const google::protobuf::Message& message, bool oneTime) override;
  void SetIdentifier(const std::string& key, const Base::JsonValue& value) override;
  void AddLogger(std::shared_ptr<IAnalyticsLogger> loggerInstance) override;
  void RemoveLogger(const std::shared_ptr<IAnalyticsLogger>& loggerInstance) override;
  void TriggerAllEventsUpload() override;
  void Dispose() override;

 private:
  Analytics(IAnalyticsOptions& options, IPlatformIdentification& identification, std::shared_ptr<IVexil> vexil);

  void OnPlayerUpdated(IPlatformPlayer& player);
  void UpdatePlayerId(IPlatformPlayer& player);

  const std::shared_ptr<IVexil> vexil;
  std::vector<std::shared_ptr<IAnalyticsLogger>> loggers{vexil};
  Base::Subscription playerSubscription;
};

}  // namespace Corvana::Platform
