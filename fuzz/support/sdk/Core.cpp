/*
 * Builds the identification and the device info on the Android bindings, each as a shared object
 * that the services can hold together.
 */
#include "fuzz/support/sdk/Core.h"

#include "Runtime/Core/DeviceInfo/PlatformDeviceInfoAndroidBinding.h"
#include "Runtime/Core/Identification/IdentificationBinding.h"
#include "Runtime/Core/Identification/PlayerRecord.h"

namespace Fuzzing {

using namespace Corvana::Platform;

// Both records are named relative to the folder, so two identifications on one folder work on the
// same files.
std::shared_ptr<PlatformIdentification> NewIdentification(const std::filesystem::path& folder) {
  return std::make_shared<PlatformIdentification>(
      "p1", PlatformEnvironment::Development,
      std::make_unique<PlayerRecord>(std::nullopt, folder, AccountFile(folder / "account.json")),
      PlatformIdentificationOptions{"identification.json", folder}, std::make_unique<IdentificationAndroidBinding>(""));
}

std::shared_ptr<PlatformDeviceInfo> NewDeviceInfo() {
  return std::make_shared<PlatformDeviceInfo>(std::make_unique<PlatformDeviceInfoAndroidBinding>());
}

}  // namespace Fuzzing
