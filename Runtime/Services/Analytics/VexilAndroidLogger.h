#pragma once

#include <memory>
#include <string>

#include "API/Analytics/IAnalytics.h"
#include "API/Identification/IPlatformIdentification.h"
#include "engine/java/JavaBridge.h"

namespace Corvana::Platform {

/// The native side of the SDK's own logger.
class IVexilBinding : public IAnalyticsLogger {
 public:
  virtual void SetHeaderModifier(const std::string& key, const std::string& value) = 0;
  virtual void DidAddTrackingConsentListener(const Callback<bool>& internConsentBlock) = 0;
  virtual void TriggerAllEventsUpload() = 0;

  [[nodiscard]] virtual Base::Event<bool>& OnTrackingConsentResolved() = 0;
  /// In milliseconds, on the device's thread.
  [[nodiscard]] virtual Base::Event<double>& OnSessionLengthReceived() = 0;
};

class VexilAndroidLogger final : public IVexilBinding {
 public:
  /// Initialises the Java library.
  VexilAndroidLogger(const IPlatformIdentification& identification, const std::string& vexilAppId, bool isDebugBuild,
                     const std::string& legacyVexilAppId);

  void LogEvent(const std::string& eventId, const EventParameters& parameters, bool oneTime) override;
  void SetHeaderModifier(const std::string& key, const std::string& value) override {
    java.CallStatic("AddHeaderModifier", key, value);
  }
  /// Android has no tracking prompt, so the decision is true at once, whatever the player's consent says.
  void DidAddTrackingConsentListener(const Callback<bool>& /*internConsentBlock*/) override {
    consentResolved.Raise(true);
  }
  void TriggerAllEventsUpload() override { java.CallStatic("TriggerAllEventsUpload"); }

  [[nodiscard]] Base::Event<bool>& OnTrackingConsentResolved() override { return consentResolved; }
  [[nodiscard]] Base::Event<double>& OnSessionLengthReceived() override { return *sessionLengthReceived; }

 private:
  const Engine::JavaClass java{"com.corvanaworks.platform_engine.services.analytics.AnalyticsWrapper"};
  Base::Event<bool> consentResolved;
  /// Shared with the proxy, which the Java side may keep for longer than we live.
  const std::shared_ptr<Base::Event<double>> sessionLengthReceived = std::make_shared<Base::Event<double>>();
};

}  // namespace Corvana::Platform
