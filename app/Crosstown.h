#pragma once

#include <filesystem>
#include <optional>

#include "engine/Application.h"

namespace App {

[[nodiscard]] Engine::ApplicationInfo DescribeApplication(std::optional<std::filesystem::path> dataFolder,
                                                          Engine::DeploymentSettings settings);

/// Registers the scenes and object templates with the running engine, and loads the first scene.
void Launch();

}  // namespace App
