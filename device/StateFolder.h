#pragma once

#include <filesystem>
#include <optional>

#include "engine/Application.h"

namespace Device {

/// Where the device keeps its files: below the data folder, so that clearing the app's own files leaves them alone.
/// It may not exist yet. Absent when the run stores nothing.
[[nodiscard]] inline std::optional<std::filesystem::path> StateFolder() {
  const auto& dataFolder = Engine::Application::Current().Info().DataFolder;
  return dataFolder ? std::optional(*dataFolder / "Device") : std::nullopt;
}

}  // namespace Device
