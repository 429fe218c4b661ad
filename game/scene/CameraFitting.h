#pragma once

#include "engine/graphics/Camera.h"
#include "game/board/LevelPresentation.h"
#include "game/levels/RemoteConfig.h"

namespace Traffic {

/// Outside the screen's safe area, or under the HUD or the shell's item bar.
[[nodiscard]] bool IsOutOfSafeGameplayArea(const Engine::Camera& camera, Base::Vector3 point);
/// Some corner of the vehicle's drawing is.
[[nodiscard]] bool IsOutOfSafeGameplayArea(const Engine::Camera& camera, const Car& car);

/// Puts the camera over the board's centre, and widens it until what the configuration names is in the safe area.
void AdjustCamera(Engine::Camera& camera, const CameraConfig& config, const LevelData& level,
                  const LevelPresentation& presentation);

}  // namespace Traffic
