/*
 * Answers each consent question by asking the binding again, so there is no stored status that
 * could go stale. Its two events are raised only in response to the binding's events, so they stay
 * silent until Start has run, while the queries and the grant and revoke calls work without it.
 */
#pragma once

#include <memory>
#include <string>

#include "API/Logging/IPlatformLogger.h"
#include "API/PlayerConsent/IPlayerConsent.h"
#include "Runtime/Services/PlayerConsent/IPlayerConsentNativeBinding.h"

namespace Corvana::Platform {

/// Keeps nothing itself: every question and every answer goes to the binding.
class PlatformPlayerConsent final : public IPlayerConsent, public std::enable_shared_from_this<PlatformPlayerConsent> {
 public:
  // Neither pointer may be null: the queries dereference the binding unchecked, and the consent
  // calls use the logger.
  PlatformPlayerConsent(std::shared_ptr<IPlayerConsentNativeBinding> binding, std::shared_ptr<IPlatformLogger> logger)
      : binding(std::move(binding)), logger(std::move(logger)) {}

  /// Begins to pass the binding's events on.
  void Start();

  Base::Subscription OnConsentStatusUpdated(Callback<DataCollectionConsentStatus> handler) override;
  // The reference is to a member, so it is valid only as long as this object lives.
  [[nodiscard]] Base::Event<>& OnConsentRequestRequired() override { return requestRequired; }

  [[nodiscard]] bool IsConsentRequestRequired() const override { return binding->ShouldAskForConsent(); }
  [[nodiscard]] bool IsUserInRegulatedRegion() const override { return binding->IsInRegulatedRegion(); }
  [[nodiscard]] DataCollectionConsentStatus ConsentStatus() const override {
    return binding->GetCurrentConsentStatus();
  }

  void ConsentToDataCollection() override;
  void ForbidDataCollection() override;

  [[nodiscard]] std::string ToString() const;

 private:
  // Handlers run on the thread on which the binding raised its event; nothing here switches
  // threads.
  void OnConsentResolved(DataCollectionConsentStatus status) { statusUpdated.Raise(status); }
  void OnShouldAskForConsentUpdated(bool shouldAsk);

  const std::shared_ptr<IPlayerConsentNativeBinding> binding;
  const std::shared_ptr<IPlatformLogger> logger;
  Base::Event<const DataCollectionConsentStatus&> statusUpdated;
  Base::Event<> requestRequired;
  Base::Subscription resolvedSubscription;
  Base::Subscription shouldAskSubscription;
};

}  // namespace Corvana::Platform
