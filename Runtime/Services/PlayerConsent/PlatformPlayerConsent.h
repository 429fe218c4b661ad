#pragma once

#include <memory>
#include <string>

#include "API/Logging/IPlatformLogger.h"
#include "API/PlayerConsent/IPlayerConsent.h"
#include "engine/java/JavaBridge.h"

namespace Corvana::Platform {

/// Keeps nothing itself: every question and every answer goes to the Java side.
class PlatformPlayerConsent final : public IPlayerConsent, public std::enable_shared_from_this<PlatformPlayerConsent> {
 public:
  explicit PlatformPlayerConsent(std::shared_ptr<IPlatformLogger> logger) : logger(std::move(logger)) {}

  /// Initialises the Java side.
  void Start();

  Base::Subscription OnConsentStatusUpdated(Callback<DataCollectionConsentStatus> handler) override;
  [[nodiscard]] Base::Event<>& OnConsentRequestRequired() override { return requestRequired; }

  [[nodiscard]] bool IsConsentRequestRequired() const override { return java.CallStatic<bool>("shouldAskForConsent"); }
  [[nodiscard]] bool IsUserInRegulatedRegion() const override { return java.CallStatic<bool>("isInRegulatedRegion"); }
  [[nodiscard]] DataCollectionConsentStatus ConsentStatus() const override;

  void ConsentToDataCollection() override;
  void ForbidDataCollection() override;

  [[nodiscard]] std::string ToString() const;

 private:
  void OnConsentResolved(std::int32_t status) { statusUpdated.Raise(static_cast<DataCollectionConsentStatus>(status)); }
  void OnShouldAskForConsentUpdated(bool shouldAsk);

  const Engine::JavaClass java{"com.corvanaworks.platform_engine.services.playerconsent.PlayerConsentWrapper"};
  const std::shared_ptr<IPlatformLogger> logger;
  Base::Event<const DataCollectionConsentStatus&> statusUpdated;
  Base::Event<> requestRequired;
};

}  // namespace Corvana::Platform
