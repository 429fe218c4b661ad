/*
 * Picks a level by number, fills it if it is endless, and validates it last, so that generated
 * content is checked too.
 */
#include "game/rules/LevelLoading.h"

#include "game/levels/LevelValidation.h"
#include "game/levels/RepetionLevelGenerator.h"

namespace Traffic {

const LevelData& LoadLevel(RemoteConfigPayload& config, int number, BoosterDatabase& boosters) {
  if (number < 1) throw LevelError(number, "levels are numbered from 1");
  boosters.OverrideDurations(config);
  // Level 1 is entry 0.
  LevelData& level = config.GetLevelData(number - 1);
  PrepareLevel(level, number, config);
  return level;
}

void PrepareLevel(LevelData& level, int number, const RemoteConfigPayload& config) {
  try {
    if (level.Type == LevelType::Endgame) RepetionLevelGenerator(config).Generate(level);
  } catch (const LevelError&) {
    // A LevelError passes unchanged; other logic errors are given the level's number.
    throw;
  } catch (const std::logic_error& error) {
    throw LevelError(number, error.what());
  }
  ValidateLevel(level, number);
}

}  // namespace Traffic
