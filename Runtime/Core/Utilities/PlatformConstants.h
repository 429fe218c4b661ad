/*
 * Gives a date pattern as a compile-time constant, and builds the path of the SDK's folder under
 * the engine's asset folder anew at each call.
 */
#pragma once

#include <filesystem>
#include <string_view>

#include "engine/scene/Assets.h"

namespace Corvana::Platform::PlatformConstants {

/// The form that ToISO8601String writes.
inline constexpr std::string_view ISODateFormat = "yyyy-MM-ddTHH:mm:ssZ";

[[nodiscard]] inline std::filesystem::path PlatformAssetsPath() {
  return Engine::Assets::Folder() / "CorvanaPlatformSDK";
}

}  // namespace Corvana::Platform::PlatformConstants
