#pragma once

#include <optional>

#include "game/levels/LevelData.h"

namespace Traffic {

inline constexpr const char* GameplaySceneName = "Gameplay";

/// Registers the scene "Gameplay" and the resources that it loads. A test level replaces every level of the
/// configuration. Loading the scene fails with a LevelError when its level can't be played.
void RegisterGameplayAssets(std::optional<LevelData> defaultLevelData = std::nullopt);

}  // namespace Traffic
