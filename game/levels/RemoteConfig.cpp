/*
 * Works out coin rewards, continue offers and prices, supplies the built-in configuration, reads
 * one from JSON and finds the data of a level. Parse gives the payload directly, while both Check
 * overloads end in CheckRoot, which keeps refused values as text until Played logs them.
 * RemoteConfig::Configs is shared by the whole process, and GetLevelData can change the payload it
 * is called on.
 */
#include "game/levels/RemoteConfig.h"

#include <cstdint>
#include <limits>

#include <fmt/core.h>

#include "base/Console.h"

namespace Traffic {

int LevelRewardConfig::RewardFor(int pushes) const {
  // Without this, size() - 1 below would wrap round for an empty list and the lookup would leave
  // it.
  if (AmountPerComboSize.empty()) return BaseAmount;
  // Summed in 64 bits, which hold any int count of int amounts, then clamped so that a huge reward
  // stops at the limit of int. With a base of 25 and amounts 6, 5, 4, 3, 2, 1, three pushes give
  // 25 + 6 + 5 + 4 = 40 and eight give 25 + 21 + 1 + 1 = 48.
  std::int64_t reward = BaseAmount;
  for (int push = 0; push < pushes; ++push) {
    reward += AmountPerComboSize[std::min<std::size_t>(push, AmountPerComboSize.size() - 1)];
  }
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(reward, Limits::min(), Limits::max()));
}

std::string LevelContinueConfig::OfferText(LoseConditionType reason) const {
  const auto offer = [](int amount, std::string_view unit, std::string_view plural) {
    return fmt::format("Add {} {}{} to keep playing", amount, unit, amount > 1 ? plural : "");
  };
  switch (reason) {
    case LoseConditionType::Moves: return offer(ExtraMoves, "move", "s");
    case LoseConditionType::Time: return offer(ExtraSeconds, "second", "s");
    case LoseConditionType::Crashes: return offer(ExtraCrashes, "crash", "es");
    case LoseConditionType::PedestrianDeath: return "Rewind to keep playing";
    case LoseConditionType::None: break;
  }
  return "";
}

// The result is empty in two cases: nothing would be added for this reason, or Price itself is
// unset. A price of 0 is still an offer. A pedestrian's death needs no extra amount, since its
// continue is a rewind.
std::optional<int> LevelContinueConfig::PriceFor(LoseConditionType reason) const {
  const auto adds = [reason, this] {
    switch (reason) {
      case LoseConditionType::Moves: return ExtraMoves > 0;
      case LoseConditionType::Time: return ExtraSeconds > 0;
      case LoseConditionType::Crashes: return ExtraCrashes > 0;
      case LoseConditionType::PedestrianDeath: return true;
      case LoseConditionType::None: break;
    }
    return false;
  };
  return adds() ? Price : std::nullopt;
}

// Members not named here keep their initial values. The level and template lists are thus empty,
// so GetLevelData throws for every index, and the continue's price is 0 rather than unset.
RemoteConfigPayload RemoteConfigPayload::BuiltInDefaults() {
  return {.IdleHintEnabled = true,
          .IdleHintSecondsDelay = 0.5f,
          .EndgameClearCarsBeforeGeneration = true,
          .EndgameClearPedestriansBeforeGeneration = true,
          .EndgameClearTrafficLightsBeforeGeneration = true,
          .EndgameFollowLevelConventionForPedestrians = true,
          .EndgameFollowLevelConventionForTrafficLights = true,
          .EndgameMaximumOfCars = 99,
          .EndgameMaximumOfPedestrians = 3,
          .EndgameMaximumOfTrafficLights = 3,
          .LevelRewardConfig = {.BaseAmount = 25, .AmountPerComboSize = {6, 5, 4, 3, 2, 1}},
          .LevelContinueConfig = {.ExtraCrashes = 1, .ExtraMoves = 3, .ExtraSeconds = 15},
          .CameraConfig = Traffic::CameraConfig{.BasedOnCars = true, .InitialSize = 12.5f}};
}

RemoteConfigPayload RemoteConfigPayload::Parse(std::string_view json) {
  return Base::FromJsonText<RemoteConfigPayload>(json);
}

namespace {

CheckedRemoteConfig CheckRoot(const Base::Json& section) {
  CheckedRemoteConfig checked;
  // The reader is given a pointer to this function, so it must be a named local that lives as long
  // as the reader.
  const std::function<void(std::string_view)> keep = [&checked](std::string_view line) {
    checked.Refusals.emplace_back(line);
  };
  const Base::JsonReader reader(section, {.Refused = &keep});
  checked.Payload = Base::FromJson<RemoteConfigPayload>(reader);
  checked.IsEmpty = true;
  reader.ForEachMember(
      [&checked](std::string_view /*key*/, const Base::JsonReader& /*member*/) { checked.IsEmpty = false; });
  return checked;
}

}  // namespace

CheckedRemoteConfig RemoteConfigPayload::Check(std::string_view json) {
  CheckedRemoteConfig checked;
  // The result is stored in a local outside the callback, since the parsed document is only handed
  // to the callback.
  Base::JsonReader::Parse(json, {}, [&checked](const Base::JsonReader& document) { checked = Check(document); });
  return checked;
}

CheckedRemoteConfig RemoteConfigPayload::Check(const Base::JsonReader& section) { return CheckRoot(section.Value()); }

// Each call logs all refusals again.
RemoteConfigPayload CheckedRemoteConfig::Played() const {
  for (const std::string& line : Refusals) Base::Console::Warning("{}", line);
  return Payload;
}

LevelData& RemoteConfigPayload::GetLevelData(int index) {
  const int number = index + 1;
  if (index < 0) throw LevelError(number, "levels are numbered from 1");
  if (index < std::ssize(Levels)) return Levels[index];
  if (EndgameTemplates.empty()) {
    throw LevelError(number, fmt::format("there are {} levels and no endless templates", Levels.size()));
  }
  // With 10 levels and 3 templates, index 10 gives template 0 as number 11, and index 13 gives
  // template 0 again as number 14. The reference leads into the stored list, so the number, the
  // type and whatever the caller changes stay in the template.
  LevelData& level = EndgameTemplates[(index - Levels.size()) % EndgameTemplates.size()];
  level.Number = number;
  level.Type = LevelType::Endgame;
  return level;
}

RemoteConfigPayload RemoteConfig::Configs = RemoteConfigPayload::BuiltInDefaults();

// The whole payload is replaced, so references that GetLevelData gave into the former one no
// longer hold.
void RemoteConfig::ResetState() { Configs = RemoteConfigPayload::BuiltInDefaults(); }

}  // namespace Traffic
