#pragma once

#include <string>
#include <utility>
#include <vector>

#include "API/Analytics/IAnalytics.h"

namespace Testing {

/// An app's own analytics object, which keeps the events and consents to tracking.
class RecordingAnalytics final : public Corvana::Platform::IAnalytics {
 public:
  std::vector<std::pair<std::string, Corvana::Platform::EventParameters>> Events;
  /// While this is set, a consent listener is not called but kept for the test to call.
  bool HoldsConsent = false;
  Corvana::Platform::Callback<bool> HeldListener;

  void SendEvent(const std::string& eventId, const Corvana::Platform::EventParameters& parameters, bool) override {
    Events.emplace_back(eventId, parameters);
  }
  void AddTrackingConsentListener(Corvana::Platform::Callback<bool> consentBlock) override {
    if (!HoldsConsent) return consentBlock(true);
    HeldListener = std::move(consentBlock);
  }

  [[nodiscard]] bool IsInitialized() const override { return true; }
  void SendEvent(const google::protobuf::Message&, bool) override {}
  void SetIdentifier(const std::string&, const Base::JsonValue&) override {}
  void AddLogger(std::shared_ptr<Corvana::Platform::IAnalyticsLogger>) override {}
  void RemoveLogger(const std::shared_ptr<Corvana::Platform::IAnalyticsLogger>&) override {}
  void TriggerAllEventsUpload() override {}
};

}  // namespace Testing
