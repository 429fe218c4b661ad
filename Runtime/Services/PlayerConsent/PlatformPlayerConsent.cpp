/*
 * Passes the binding's consent events on to subscribers and replays the current status to each new
 * status handler. Start hooks both binding events through Weakly; after that a resolved status
 * goes out through statusUpdated, and a should-ask flag that is true raises requestRequired.
 * Granting and revoking go straight to the binding and are logged once the call has returned.
 */
#include "Runtime/Services/PlayerConsent/PlatformPlayerConsent.h"

#include "Runtime/Core/Utilities/Weakly.h"
#include "base/Guarded.h"

namespace Corvana::Platform {

void PlatformPlayerConsent::Start() {
  // shared_from_this needs a shared_ptr that already owns this object, so Start can't be called
  // from the constructor.
  const auto self = shared_from_this();
  resolvedSubscription =
      binding->OnConsentResolvedBindingAction.Subscribe(Weakly(self, &PlatformPlayerConsent::OnConsentResolved));
  shouldAskSubscription = binding->OnShouldAskForConsentUpdatedBindingAction.Subscribe(
      Weakly(self, &PlatformPlayerConsent::OnShouldAskForConsentUpdated));
}

Base::Subscription PlatformPlayerConsent::OnConsentStatusUpdated(Callback<DataCollectionConsentStatus> handler) {
  if (!handler) return {};
  // A resolution that the device reports while the status is read is what the replay tells, once: the handler hears
  // it either live, once the replay has begun, or from the replay itself.
  struct Replay {
    bool HasBegun = false;
    std::optional<DataCollectionConsentStatus> Resolved;
  };
  const auto replay = std::make_shared<Base::Guarded<Replay>>();
  // Subscribing comes before the read, so a resolution that falls between the two is kept in
  // Resolved and wins over the older value in read.
  auto subscription = statusUpdated.Subscribe([handler, replay](const DataCollectionConsentStatus& status) {
    const bool isLive = replay->With([&status](Replay& state) {
      if (!state.HasBegun) state.Resolved = status;
      return state.HasBegun;
    });
    if (isLive) handler(status);
  });
  const DataCollectionConsentStatus read = ConsentStatus();
  const DataCollectionConsentStatus status = replay->With([read](Replay& state) {
    state.HasBegun = true;
    return state.Resolved.value_or(read);
  });
  // Unknown is not replayed; such a handler first hears from a later live event.
  if (status != DataCollectionConsentStatus::Unknown) handler(status);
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
  // A change to false raises nothing.
  if (shouldAsk) requestRequired.Raise();
}

}  // namespace Corvana::Platform
