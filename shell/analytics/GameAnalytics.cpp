/*
 * Turns game events into named sets of text parameters and sends them to the SDK. The event
 * methods go through SendWithStatus, which merges gameplay parameters, adds the player's status
 * and calls SendEvent. LogEvent works the other way and prints what it is handed as a logger. The
 * sending side is static and doesn't need Instance.
 */
#include "shell/analytics/GameAnalytics.h"

#include <stdexcept>

#include "API/Core/ICorvanaPlatform.h"
#include "base/Console.h"
#include "shell/startup/Running.h"
#include "shell/util/Extensions.h"

namespace Metagame {
namespace {

using Base::TextMap;

void SendWithStatus(const std::string& eventId, TextMap parameters, const TextMap& fromGameplay = {}) {
  // Merged before the status is added, so only the event's own keys are checked: a gameplay key
  // "rewards" stops LevelWon but not LevelLost. `parameters` is a copy, so a throw leaves the
  // caller's maps as they were.
  for (const auto& [key, value] : fromGameplay) {
    if (parameters.Contains(key)) {
      throw std::logic_error(fmt::format(
          "You can't add a parameter from gameplay with the key {} to {} analytics because it already exists.", key,
          eventId));
    }
    parameters.Set(key, value);
  }
  GameAnalytics::AddPlayerStatusParameters(parameters);
  GameAnalytics::SendEvent(eventId, parameters, /*oneTime=*/false);
}

}  // namespace

std::shared_ptr<GameAnalytics> GameAnalytics::CreateInstance() {
  auto analytics = std::make_shared<GameAnalytics>();
  // Only a weak pointer: a caller that drops the result leaves Instance expired, and a second call
  // points it to the new object.
  Instance = analytics;
  return analytics;
}

void GameAnalytics::StartSession() { SendWithStatus("GameStartSession", {}); }

void GameAnalytics::LevelStarted(int levelId) {
  SendWithStatus("LevelStarted", {{"level_id", std::to_string(levelId)}});
}

void GameAnalytics::ItemUsed(const std::string& itemId) { SendWithStatus("ItemUsed", {{"item_id", itemId}}); }

void GameAnalytics::PopupShow(const std::string& popupName) {
  SendWithStatus("PopupShow", {{"popup_name", popupName}});
}

void GameAnalytics::PopupResult(const std::string& popupName, bool result) {
  SendWithStatus("PopupResult", {{"popup_name", popupName}, {"result", Base::BoolText(result)}});
}

void GameAnalytics::LevelWon(int levelId, int rewards, const TextMap& gameplayAnalyticsParameters) {
  SendWithStatus("LevelWon", {{"level_id", std::to_string(levelId)}, {"rewards", std::to_string(rewards)}},
                 gameplayAnalyticsParameters);
}

void GameAnalytics::LevelLost(int levelId, const TextMap& gameplayAnalyticsParameters) {
  SendWithStatus("LevelLost", {{"level_id", std::to_string(levelId)}}, gameplayAnalyticsParameters);
}

void GameAnalytics::SendEvent(const std::string& eventId, const TextMap& parameters, bool oneTime) {
  // Without an analytics service the event is dropped silently.
  if (auto* analytics = App::Sdk().Analytics()) analytics->SendEvent(eventId, parameters, oneTime);
}

void GameAnalytics::AddPlayerStatusParameters(TextMap& parameters) {
  // Read at the moment of sending, so the caller's order counts: with 500 coins and a reward of
  // 50, LevelWon reports 550 if the reward was paid first and 500 if not.
  const MetagamePlayerCache& player = App::Player();
  parameters.Set("player_lives", std::to_string(player.Lives()));
  parameters.Set("player_coins", std::to_string(player.Coins()));
  parameters.Set("player_stars", std::to_string(player.Stars()));
  parameters.Set("player_item1_balance", std::to_string(player.GetItemById("item_1")));
  parameters.Set("player_item2_balance", std::to_string(player.GetItemById("item_2")));
  parameters.Set("player_item3_balance", std::to_string(player.GetItemById("item_3")));
  parameters.Set("retry_cost", "900");
}

void GameAnalytics::LogEvent(const std::string& eventId, const Corvana::Platform::EventParameters& parameters,
                             bool oneTime) {
  // Checked first, to spare the formatting of the parameters when the line isn't wanted.
  if (!Base::Console::WantsOrdinaryLines()) return;
  Base::Console::Log("[ANALYTICS]{}{}{}", eventId, oneTime ? ":onetime: " : ": ",
                     Utils::DictionaryExtensions::ToPrettyString(parameters));
}

}  // namespace Metagame
