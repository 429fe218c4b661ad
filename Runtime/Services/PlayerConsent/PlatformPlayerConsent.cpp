#include "Runtime/Services/PlayerConsent/PlatformPlayerConsent.h"

#include "Runtime/Core/Utilities/EngineAndroidActivity.h"
#include "Runtime/Core/Utilities/Weakly.h"

namespace Corvana::Platform {

void PlatformPlayerConsent::Start() {
  const auto self = shared_from_this();
  Engine::JavaMembers callbacks;
  callbacks.Method("OnConsentResolved", Callback<std::int32_t>(Weakly(self, &PlatformPlayerConsent::OnConsentResolved)))
      .Method("OnShouldAskForConsentUpdated",
              Callback<bool>(Weakly(self, &PlatformPlayerConsent::OnShouldAskForConsentUpdated)))
      .Method("OnConsentStatusUpdated", [](std::int32_t /*status*/) {});
  java.CallStatic(
      "Init", EngineAndroidActivity::Context(),
      Engine::JavaObject(
          "com.corvanaworks.platform_engine.services.playerconsent.IPlayerConsentEngineAndroidCallbackBridge",
          std::move(callbacks)));
}

Base::Subscription PlatformPlayerConsent::OnConsentStatusUpdated(Callback<DataCollectionConsentStatus> handler) {
  if (!handler) return {};
  auto subscription = statusUpdated.Subscribe(handler);
  if (const auto status = ConsentStatus(); status != DataCollectionConsentStatus::Unknown) handler(status);
  return subscription;
}

DataCollectionConsentStatus PlatformPlayerConsent::ConsentStatus() const {
  return static_cast<DataCollectionConsentStatus>(java.CallStatic<std::int32_t>("getCurrentConsentStatus"));
}

void PlatformPlayerConsent::ConsentToDataCollection() {
  java.CallStatic("grantConsent");
  logger->LogInfo("[PlayerConsent] User granted consent to data collection.");
}

void PlatformPlayerConsent::ForbidDataCollection() {
  java.CallStatic("revokeConsent");
  logger->LogInfo("[PlayerConsent] User forbid data collection.");
}

std::string PlatformPlayerConsent::ToString() const {
  return fmt::format(
      "PlatformPlayerConsent: ConsentStatus={{ {} }}, IsUserInRegulatedRegion={}, IsConsentRequestRequired={}",
      Base::EnumName(ConsentStatus()), Base::BoolText(IsUserInRegulatedRegion()),
      Base::BoolText(IsConsentRequestRequired()));
}

void PlatformPlayerConsent::OnShouldAskForConsentUpdated(bool shouldAsk) {
  if (shouldAsk) requestRequired.Raise();
}

}  // namespace Corvana::Platform
