/*
 * Turns service values into their reported names and lists the core services.
 */
#include "API/Core/PlatformService.h"

#include <algorithm>
#include <stdexcept>

namespace Corvana::Platform::CanonicalServiceName {

std::string ToFriendlyString(PlatformService service) {
  // ConvertToStringList lets this exception through, so one undefined value means no list at all.
  if (!Base::IsDefined(service)) throw std::out_of_range("There is no such service: " + Base::EnumName(service));
  return Base::EnumName(service);
}

std::vector<std::string> ConvertToStringList(std::span<const PlatformService> services) {
  // Sized beforehand, because transform writes over existing elements and doesn't grow the vector.
  std::vector<std::string> names(services.size());
  std::ranges::transform(services, names.begin(), ToFriendlyString);
  return names;
}

std::vector<PlatformService> GetCoreServices() {
  using enum PlatformService;
  return {AccountManager, CloudSave,     DeviceInfo,    Identification, Logging,
          Networking,     PlayerConsent, PlayerProfile, Telemetry};
}

}  // namespace Corvana::Platform::CanonicalServiceName
