/*
 * Builds the standard boosters, finds one by its id and writes the configured durations into the
 * two freezes. The database owns each booster through a unique_ptr, so a reference from the lookup
 * stays good when the vector grows or the database is moved. OverrideDurations uses the same
 * lookup and therefore needs both freezes in the list.
 */
#include "game/simulation/BoosterDatabase.h"

#include <fmt/core.h>

namespace Traffic {
namespace {

// The caller names the class and the definition names the Type. Nothing here ties the two
// together, so they must be matched by hand.
template <class Booster>
void Add(BoosterDatabase& database, BoosterDefinition definition) {
  database.IngameBoosters.push_back(std::make_unique<Booster>(std::move(definition)));
}

}  // namespace

BoosterDatabase BoosterDatabase::Standard() {
  BoosterDatabase database;
  // Designated initialisers must follow the order in which BoosterDefinition declares its fields.
  // A field left out, as TriggerType is here, keeps its default.
  Add<HintIngameBooster>(database, {.Id = BoosterIds::Hint,
                                    .Type = BoosterType::Hint,
                                    .Title = "Hint",
                                    .Description = "Tap anywhere to light up the best car to move.",
                                    .Icon = "art/items/hint.svg"});
  Add<FreezeTimeIngameBooster>(database, {.Id = BoosterIds::FreezeTime,
                                          .Type = BoosterType::FreezeTime,
                                          .EffectType = EffectType::Duration,
                                          .Title = "Freeze Time",
                                          .Description = "Tap anywhere to stop the clock for a while.",
                                          .Icon = "art/items/freeze_time.svg"});
  Add<FreezeObstaclesIngameBooster>(database, {.Id = BoosterIds::FreezeObstacles,
                                               .Type = BoosterType::FreezeObstacles,
                                               .EffectType = EffectType::Duration,
                                               .Title = "Freeze Obstacles",
                                               .Description = "Tap anywhere to freeze the lights and pedestrians.",
                                               .Icon = "art/items/freeze_obstacles.svg"});
  Add<HelicopterIngameBooster>(database, {.Id = BoosterIds::Helicopter,
                                          .Type = BoosterType::Helicopter,
                                          .TriggerType = TriggerType::ClickOnCar,
                                          .Title = "Helicopter",
                                          .Description = "Tap a car to have it lifted off the board.",
                                          .Icon = "art/items/helicopter.svg"});
  return database;
}

// Const covers the list but not the boosters behind its pointers, so even a const database hands
// out a booster that can be changed. If two shared an id, the first would be found.
IngameBooster& BoosterDatabase::GetIngameBoosterById(std::string_view id) const {
  const auto found = std::ranges::find_if(IngameBoosters, [id](const auto& booster) { return booster->Id == id; });
  if (found == IngameBoosters.end()) throw std::out_of_range(fmt::format("No booster has the id \"{}\"", id));
  return **found;
}

// Changes the boosters in place: everyone who holds this database sees the new durations, and
// nothing here restores the earlier ones.
void BoosterDatabase::OverrideDurations(const RemoteConfigPayload& config) {
  GetIngameBoosterById(BoosterIds::FreezeTime).DurationOverride = config.FreezeTimeDuration;
  GetIngameBoosterById(BoosterIds::FreezeObstacles).DurationOverride = config.FreezeObstaclesDuration;
}

}  // namespace Traffic
