/*
 * Answers the consent interface with one static Java call per operation and keeps no consent state
 * of its own. Events travel the other way, from the proxy that Start registers into the two
 * private handlers, which raise the inherited actions.
 */
#pragma once

#include <memory>

#include "Runtime/Services/PlayerConsent/IPlayerConsentNativeBinding.h"
#include "engine/java/JavaBridge.h"

namespace Corvana::Platform {

class PlayerConsentAndroidBinding final : public IPlayerConsentNativeBinding,
                                          public std::enable_shared_from_this<PlayerConsentAndroidBinding> {
 public:
  /// Initialises the Java side.
  void Start();

  void GrantConsent() override { java.CallStatic("grantConsent"); }
  void RevokeConsent() override { java.CallStatic("revokeConsent"); }
  [[nodiscard]] DataCollectionConsentStatus GetCurrentConsentStatus() const override;
  [[nodiscard]] bool IsInRegulatedRegion() const override { return java.CallStatic<bool>("isInRegulatedRegion"); }
  [[nodiscard]] bool ShouldAskForConsent() const override { return java.CallStatic<bool>("shouldAskForConsent"); }

 private:
  // Reached through a weak handler, so the Java side's proxy doesn't keep this binding alive. It
  // raises the event on the calling thread.
  void OnConsentResolved(DataCollectionConsentStatus status) { OnConsentResolvedBindingAction.Raise(status); }
  void OnShouldAskForConsentUpdated(bool shouldAsk) { OnShouldAskForConsentUpdatedBindingAction.Raise(shouldAsk); }

  const Engine::JavaClass java{"com.corvanaworks.platform_engine.services.playerconsent.PlayerConsentWrapper"};
};

}  // namespace Corvana::Platform
