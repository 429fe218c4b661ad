/*
 * Stands in for the player consent service with fixed answers. Queries report that no consent is
 * needed and that its status is unknown, and attempts to give or forbid consent only log a
 * warning. Nothing is stored, so the answers stay the same after such an attempt.
 */
#pragma once

#include <memory>

#include "API/Logging/IPlatformLogger.h"
#include "API/PlayerConsent/IPlayerConsent.h"

namespace Corvana::Platform {

/// For an app that brings its own analytics, and with it its own consent.
class DisabledPlayerConsent final : public IPlayerConsent {
 public:
  // Must not be null, as both consent methods use it without a check.
  explicit DisabledPlayerConsent(std::shared_ptr<IPlatformLogger> logger) : logger(std::move(logger)) {}

  // Drops the handler and returns an empty subscription, since the status never changes here.
  Base::Subscription OnConsentStatusUpdated(Callback<DataCollectionConsentStatus> /*handler*/) override { return {}; }
  [[nodiscard]] Base::Event<>& OnConsentRequestRequired() override { return neverRaised; }

  [[nodiscard]] bool IsConsentRequestRequired() const override { return false; }
  [[nodiscard]] bool IsUserInRegulatedRegion() const override { return false; }
  [[nodiscard]] DataCollectionConsentStatus ConsentStatus() const override {
    return DataCollectionConsentStatus::Unknown;
  }

  void ConsentToDataCollection() override {
    logger->LogWarning(
        "[PlayerConsent] Tried to give consent to data collection, but PlayerConsent is disabled due to custom "
        "IAnalytics instance.");
  }
  void ForbidDataCollection() override {
    logger->LogWarning(
        "[PlayerConsent] Tried to forbid data collection, but PlayerConsent is disabled due to custom IAnalytics "
        "instance.");
  }

 private:
  const std::shared_ptr<IPlatformLogger> logger;
  // Exists because the interface wants a reference to an event. Handlers can subscribe, but this
  // class does not raise it.
  Base::Event<> neverRaised;
};

}  // namespace Corvana::Platform
