#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/Application.h"

namespace App {

[[nodiscard]] Engine::ApplicationInfo DescribeApplication(std::optional<std::filesystem::path> dataFolder,
                                                          Engine::DeploymentSettings settings);

/// Registers the scenes and object templates with the running engine, and loads the first scene. A configuration
/// document takes the place of the download.
void Launch(std::optional<std::string> configuration = std::nullopt);

}  // namespace App
