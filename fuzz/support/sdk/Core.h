#pragma once

#include <filesystem>
#include <memory>

#include "Runtime/Core/DeviceInfo/PlatformDeviceInfo.h"
#include "Runtime/Core/Identification/PlatformIdentification.h"

// The parts of the SDK's core that a fuzzer stands a service on, for the project "p1" in development.
namespace Fuzzing {

/// A new player, whose records lie in the folder.
[[nodiscard]] std::shared_ptr<Corvana::Platform::PlatformIdentification> NewIdentification(
    const std::filesystem::path& folder);

/// What the phone says of itself; a Device::Phone must be registered.
[[nodiscard]] std::shared_ptr<Corvana::Platform::PlatformDeviceInfo> NewDeviceInfo();

}  // namespace Fuzzing
