#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/levels/RemoteConfig.h"
#include "game/simulation/IngameBooster.h"

namespace Traffic {

namespace BoosterIds {

inline constexpr const char* Hint = "item_1";
inline constexpr const char* FreezeTime = "item_2";
inline constexpr const char* FreezeObstacles = "item_3";
inline constexpr const char* Helicopter = "item_4";

}  // namespace BoosterIds

struct BoosterDatabase {
  std::vector<std::unique_ptr<IngameBooster>> IngameBoosters;

  /// The game's four boosters.
  [[nodiscard]] static BoosterDatabase Standard();

  /// The resource "Traffic/BoosterDatabase", kept for the process once it has been found; null until then. It needs the
  /// engine, so it is defined beside the scene.
  [[nodiscard]] static BoosterDatabase* Get();

  /// Throws std::out_of_range when there is none.
  [[nodiscard]] IngameBooster& GetIngameBoosterById(std::string_view id) const;

  /// Gives the two freezes the configuration's durations.
  void OverrideDurations(const RemoteConfigPayload& config);
};

}  // namespace Traffic
