#include "shell/flow/MetagameBus.h"

#include <algorithm>

#include "base/Console.h"
#include "shell/analytics/GameAnalytics.h"
#include "shell/popups/Popups.h"
#include "shell/startup/Running.h"

namespace Metagame {

using namespace App;
using namespace Engine;

namespace {

/// True for the first caller of a level only.
[[nodiscard]] bool TryEndLevel() { return std::exchange(Model().IsLevelUnderWay, false); }

/// A question that was open when the level ended has nothing left to decide, and the end is told in its place. A
/// message that was up is told again after it.
void DismissOpenQuestion() { Popups().DismissCurrentPopup(); }

}  // namespace

Task<> MetagameBus::PlayCurrentLevel() {
  const Level level = Player().GetCurrentLevel();
  Views().ShowLoading();
  GameAnalytics::LevelStarted(level.Id());
  try {
    const Weak<IGameplayBus> bus = co_await Game().StartLevel(level);
    Model().IsLevelUnderWay = true;
    Views().ShowGameplay(bus);
    co_return;
  } catch (const std::exception& error) {
    Base::Console::Error("Level {} did not start: {}", level.Id(), error.what());
  }
  Views().ShowMetagame();
  co_await UI::Tell("Error!", "This level couldn't be started. Please try again later.");
}

Task<> MetagameBus::TriggerQuitProcess() {
  const Weak<IGameplayBus> bus = Views().GameplayBus();
  if (!bus || !Model().IsLevelUnderWay) co_return;

  const CompletionSource<bool> resume;
  bus->OnPauseRequested(resume.GetTask());
  const bool quits = co_await Popups().ShowPopup<UI::QuitPopup>();
  resume.TrySetResult(!quits && Model().IsLevelUnderWay);
  if (quits) co_await LevelLost();
}

Task<> MetagameBus::OnLevelWon(int rewards, Base::TextMap gameplayAnalyticsParameters) {
  if (!TryEndLevel()) co_return;
  const int level = Player().CurrentLevel();
  // An event that can't be sent must not strand the player in a finished level.
  Base::Console::CallAndReport([&] { GameAnalytics::LevelWon(level, rewards, gameplayAnalyticsParameters); });

  Player().IncreaseLevel();
  Player().AddCoins(rewards);
  Player().AddStars(1);
  DismissOpenQuestion();
  co_await Popups().ShowInTurn<UI::WonPopup>([&](UI::WonPopup& popup) { popup.Setup(UI::LevelTitle(level), rewards); });
  co_await DestroyGameplay();
}

Task<bool> MetagameBus::OnLevelLost(std::string reason, std::optional<int> cost,
                                    Base::TextMap gameplayAnalyticsParameters) {
  if (!Model().IsLevelUnderWay) co_return false;
  Base::Console::CallAndReport([&] { GameAnalytics::LevelLost(Player().CurrentLevel(), gameplayAnalyticsParameters); });

  DismissOpenQuestion();
  if (cost) {
    const bool accepts =
        co_await Popups().ShowInTurn<UI::ContinuePopup>([&](UI::ContinuePopup& popup) { popup.Setup(reason, *cost); });
    if (accepts && Player().TryPay(*cost)) co_return true;
  }
  LevelLost().Forget();
  co_return false;
}

void MetagameBus::OnGameplayAnalyticsEventTriggered(const std::string& eventId, const Base::TextMap& parameters,
                                                    bool oneTime) {
  GameAnalytics::SendEvent(eventId, parameters, oneTime);
}

void MetagameBus::OnGameplayLoaded() {
  const auto& items = Config().PlayerConfig().Items;
  const auto item = std::ranges::find(items, Player().CurrentLevel(), &ItemConfig::UnlocksAt);
  if (item != items.end() && Player().GetItemById(item->Id) == item->InitialAmount) {
    Views().ShowGameplayItemTutorial(static_cast<int>(item - items.begin()));
  }
}

Task<> MetagameBus::LevelLost() {
  if (!TryEndLevel()) co_return;
  Player().AddLives(-1);
  const bool triesAgain = co_await Popups().ShowInTurn<UI::LostPopup>(
      [](UI::LostPopup& popup) { popup.Setup(UI::LevelTitle(Player().CurrentLevel())); });
  co_await DestroyGameplay();
  // The button needs a life, which the refill may have brought back or a purchase taken away meanwhile.
  if (triesAgain && Player().Lives() > 0) co_await PlayCurrentLevel();
}

Task<> MetagameBus::DestroyGameplay() {
  DismissOpenQuestion();
  Views().ShowLoading();
  try {
    co_await Game().DestroyGameplay();
  } catch (const std::exception& error) {
    Base::Console::Error("The level did not unload: {}", error.what());
  }
  Views().ShowMetagame();
}

}  // namespace Metagame
