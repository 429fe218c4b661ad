#pragma once

#include "game/levels/RemoteConfig.h"
#include "game/simulation/BoosterDatabase.h"

// Both throw LevelError for a level that can't be played, before anything has been built from it.
namespace Traffic {

/// The configuration's level of that number, ready to play; the boosters get the configuration's durations. An endless
/// level is its template, changed in place.
[[nodiscard]] const LevelData& LoadLevel(RemoteConfigPayload& config, int number, BoosterDatabase& boosters);

/// Fills the level when it is an endless one, and validates it.
void PrepareLevel(LevelData& level, int number, const RemoteConfigPayload& config);

}  // namespace Traffic
