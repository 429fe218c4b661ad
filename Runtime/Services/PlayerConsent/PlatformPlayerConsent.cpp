#include "Runtime/Services/PlayerConsent/PlatformPlayerConsent.h"

#include "Runtime/Core/Utilities/Weakly.h"

namespace Corvana::Platform {

void PlatformPlayerConsent::Start() {
  const auto self = shared_from_this();
  resolvedSubscription =
      binding->OnConsentResolvedBindingAction.Subscribe(Weakly(self, &PlatformPlayerConsent::OnConsentResolved));
  shouldAskSubscription = binding->OnShouldAskForConsentUpdatedBindingAction.Subscribe(
      Weakly(self, &PlatformPlayerConsent::OnShouldAskForConsentUpdated));
}

Base::Subscription PlatformPlayerConsent::OnConsentStatusUpdated(Callback<DataCollectionConsentStatus> handler) {
  if (!handler) return {};
  auto subscription = statusUpdated.Subscribe(handler);
  if (const auto status = ConsentStatus(); status != DataCollectionConsentStatus::Unknown) handler(status);
  return subscription;
}

void PlatformPlayerConsent::ConsentToDataCollection() {
  binding->GrantConsent();
  logger->LogInfo("[PlayerConsent] User granted consent to data collection.");
}

void PlatformPlayerConsent::ForbidDataCollection() {
  binding->RevokeConsent();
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
