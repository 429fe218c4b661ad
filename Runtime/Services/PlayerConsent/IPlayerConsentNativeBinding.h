#pragma once

#include "API/PlayerConsent/IPlayerConsent.h"
#include "base/Event.h"

namespace Corvana::Platform {

/// The device's consent component. Its events are raised on the device's thread.
class IPlayerConsentNativeBinding {
 public:
  virtual ~IPlayerConsentNativeBinding() = default;

  Base::Event<DataCollectionConsentStatus> OnConsentResolvedBindingAction;
  Base::Event<bool> OnShouldAskForConsentUpdatedBindingAction;

  virtual void GrantConsent() = 0;
  virtual void RevokeConsent() = 0;
  [[nodiscard]] virtual DataCollectionConsentStatus GetCurrentConsentStatus() const = 0;
  [[nodiscard]] virtual bool IsInRegulatedRegion() const = 0;
  [[nodiscard]] virtual bool ShouldAskForConsent() const = 0;
};

}  // namespace Corvana::Platform
