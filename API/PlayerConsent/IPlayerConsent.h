#pragma once

#include "API/Core/Callback.h"
#include "base/Enum.h"
#include "base/Event.h"

namespace Corvana::Platform {

enum class DataCollectionConsentStatus { Unknown = 0, NotApplicable = 1, Granted = 2, Denied = 3 };

constexpr auto NamesOf(DataCollectionConsentStatus) {
  using enum DataCollectionConsentStatus;
  return Base::EnumNames<DataCollectionConsentStatus>(
      {{Unknown, "Unknown"}, {NotApplicable, "NotApplicable"}, {Granted, "Granted"}, {Denied, "Denied"}});
}

/// Whether the player has agreed to data collection. Any thread may ask. The events are raised on a thread of the
/// device, so a handler that touches the game must switch to the main thread.
class IPlayerConsent {
 public:
  virtual ~IPlayerConsent() = default;

  /// When the status is already known, the handler also gets it before this returns.
  virtual Base::Subscription OnConsentStatusUpdated(Callback<DataCollectionConsentStatus> handler) = 0;
  [[nodiscard]] virtual Base::Event<>& OnConsentRequestRequired() = 0;

  [[nodiscard]] virtual bool IsConsentRequestRequired() const = 0;
  [[nodiscard]] virtual bool IsUserInRegulatedRegion() const = 0;
  [[nodiscard]] virtual DataCollectionConsentStatus ConsentStatus() const = 0;

  virtual void ConsentToDataCollection() = 0;
  virtual void ForbidDataCollection() = 0;
};

}  // namespace Corvana::Platform
