/*
 * Answers the consent questions of the Java side and reports changes to the proxy that Init
 * received. An answer is stored first and then announced through the callback thread, so the proxy
 * is never called from within the request.
 */
#include "device/Consent.h"

#include "engine/storage/StoredSettings.h"

namespace Device {
namespace {

using namespace Engine;

constexpr std::string_view AnswerKey = "Device.DataCollectionConsent";

}  // namespace

void Consent::Register() {
  const auto self = shared_from_this();
  const auto init = [self](const JavaObject& /*context*/, const JavaObject& proxy) {
    self->listener.Set(proxy);
    self->CallBack();
  };
  JavaBridge::Current().Register("com.corvanaworks.platform_engine.services.playerconsent.PlayerConsentWrapper",
                                 JavaMembers()
                                     .Method("Init", init)
                                     .Method("grantConsent", [self] { self->Answer(Granted); })
                                     .Method("revokeConsent", [self] { self->Answer(Denied); })
                                     .Method("shouldAskForConsent", [self] { return self->CurrentStatus() == Unknown; })
                                     .Method("isInRegulatedRegion", [self] { return self->IsInRegulatedRegion.load(); })
                                     .Method("getCurrentConsentStatus", [self] { return self->CurrentStatus(); }));
}

// A stored answer wins over the region. Without one, a regulated region gives Unknown, which means
// that the player should be asked, and another gives NotApplicable.
std::int32_t Consent::CurrentStatus() const {
  return StoredSettings::Current().GetInteger(AnswerKey).value_or(IsInRegulatedRegion ? Unknown : NotApplicable);
}

void Consent::Answer(Status status) {
  StoredSettings::Current().Set(AnswerKey, static_cast<std::int32_t>(status));
  CallBack();
}

// The proxy and the status are captured when posting, so a later answer doesn't alter a callback
// already queued. Unknown sends only the first call, with true; Denied sends false and then both
// status calls. Before Init there is no proxy to call.
void Consent::CallBack() const {
  callbacks->Post([proxy = listener.Get(), status = CurrentStatus()] {
    if (!proxy) return;
    proxy->Call("OnShouldAskForConsentUpdated", status == Unknown);
    if (status == Unknown) return;
    proxy->Call("OnConsentStatusUpdated", status);
    proxy->Call("OnConsentResolved", status);
  });
}

}  // namespace Device
