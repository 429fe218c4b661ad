/*
 * Holds the player's progress, changes it and notifies the observers of changes. Lives refill by
 * the clock: LivesTimer is the second at which the running interval began, a lost life starts it,
 * CheckLives pays out the intervals that have passed, and full lives set it back to 0. The
 * provider supplies both the clock and the configured interval.
 */
#include "shell/model/MetagamePlayerCache.h"

#include <algorithm>

#include "shell/model/MetagameProvider.h"
#include "shell/util/Saturating.h"

namespace Metagame {

using Utils::SaturatingAdd;

MetagamePlayerCache::MetagamePlayerCache(MetagameProvider& provider) : MetagameCache(provider, "MetagamePlayerCache") {
  // This runs while the provider is still being built. Its SafeClock is declared before this cache
  // and is ready, but its ConfigCache comes after, so Populate must not read the configuration.
  LoadFromJsonFile();
}

int MetagamePlayerCache::GetItemById(std::string_view itemId) const {
  const int* stock = progress.Items.Find(itemId);
  return stock ? *stock : Locked;
}

std::int64_t MetagamePlayerCache::SecondsToNextLife() const {
  const std::int64_t now = Provider().SafeClock.Now();
  // A start later than now counts as now, so the wait is at most one interval. Begun at 1000 with
  // an interval of 1800, the life is due at 2800, and at 1600 there are 1200 seconds left.
  const std::int64_t due = SaturatingAdd(std::min(progress.LivesTimer, now), RefillInterval());
  return std::max<std::int64_t>(0, SaturatingAdd(due, -now));
}

void MetagamePlayerCache::AddCoins(int amount) {
  progress.Coins = SaturatingAdd(progress.Coins, amount);
  NotifyObservers();
}

bool MetagamePlayerCache::TryPay(int price) {
  if (price < 0 || progress.Coins < price) return false;
  AddCoins(Utils::SaturatingNegate(price));
  return true;
}

void MetagamePlayerCache::AddStars(int amount) {
  progress.Stars = std::max(0, SaturatingAdd(progress.Stars, amount));
  NotifyObservers();
}

void MetagamePlayerCache::AddLives(int amount) {
  // Only a loss with no refill running starts the timer; a further loss leaves the interval
  // already begun as it is.
  if (amount < 0 && progress.LivesTimer == 0) progress.LivesTimer = Provider().SafeClock.Now();
  progress.Lives = std::clamp(SaturatingAdd(progress.Lives, amount), 0, MaxLives);
  if (progress.Lives == MaxLives) progress.LivesTimer = 0;
  NotifyObservers();
}

void MetagamePlayerCache::AddItems(std::string_view itemId, int amount) {
  int& stock = progress.Items[itemId];
  stock = SaturatingAdd(stock, amount);
  NotifyObservers();
}

void MetagamePlayerCache::UseItemById(std::string_view itemId) {
  // A stock of 3 becomes 2, while 0 and Locked both become 0, so the count never falls below zero.
  progress.Items.Set(itemId, std::max(GetItemById(itemId), 1) - 1);
  NotifyObservers();
}

void MetagamePlayerCache::GoToLevel(int targetLevel) {
  progress.CurrentLevel = targetLevel;
  NotifyObservers();
}

void MetagamePlayerCache::IncreaseLevel() {
  progress.CurrentLevel = SaturatingAdd(progress.CurrentLevel, 1);
  const auto& items = Provider().ConfigCache.PlayerConfig().Items;
  const auto unlocked = std::ranges::find(items, progress.CurrentLevel, &ItemConfig::UnlocksAt);
  if (unlocked != items.end()) progress.Items.Set(unlocked->Id, unlocked->InitialAmount);
  NotifyObservers();
}

void MetagamePlayerCache::GrantUnlockedItems() {
  bool isGranted = false;
  for (const ItemConfig& item : Provider().ConfigCache.PlayerConfig().Items) {
    // An item that is held with a stock of 0 is skipped too, or each call would refill what the
    // player has used up.
    if (item.UnlocksAt > progress.CurrentLevel || progress.Items.Contains(item.Id)) continue;
    progress.Items.Set(item.Id, item.InitialAmount);
    isGranted = true;
  }
  if (isGranted) NotifyObservers();
}

void MetagamePlayerCache::CheckLives() {
  // Otherwise a clock set back would hold the next life back by as much.
  if (const std::int64_t now = Provider().SafeClock.Now(); progress.LivesTimer > now) {
    progress.LivesTimer = now;
    NotifyObservers();
  }
  // From a start of 1000 with an interval of 1800, a check at 4700 moves the timer to 2800 and
  // then 4600, giving two lives and keeping 100 seconds towards the next. Reaching MaxLives zeroes
  // the timer, which ends the loop even for an interval of 0.
  while (progress.LivesTimer > 0 && Provider().SafeClock.Now() > SaturatingAdd(progress.LivesTimer, RefillInterval())) {
    // The timer moves before the life is added, because AddLives may set it to 0; the other way
    // round, a player with full lives would be left with a refill running.
    progress.LivesTimer += RefillInterval();
    AddLives(1);
  }
}

std::string MetagamePlayerCache::ToJson() const { return Base::ToJsonText(progress); }

void MetagamePlayerCache::Populate(std::string_view json) {
  Base::PopulateFromJsonText(json, progress);
  // Every stored field that has a range is brought into it here: a level below the first could never be started, and
  // no count is below zero.
  progress.CurrentLevel = std::max(progress.CurrentLevel, 1);
  progress.Coins = std::max(progress.Coins, 0);
  progress.Stars = std::max(progress.Stars, 0);
  for (const auto& [id, count] : progress.Items) {
    if (count < 0) progress.Items.Set(id, 0);
  }
  // Lives out of range, or short of the maximum with no refill running, would never refill.
  progress.Lives = std::clamp(progress.Lives, 0, MaxLives);
  if (progress.Lives == MaxLives) {
    progress.LivesTimer = 0;
  } else if (progress.LivesTimer <= 0) {
    progress.LivesTimer = Provider().SafeClock.Now();
  }
}

std::int64_t MetagamePlayerCache::RefillInterval() const {
  // A negative interval could take the timer below zero, where it would stay for good.
  return std::max<std::int64_t>(0, Provider().ConfigCache.PlayerConfig().RefillTimer);
}

}  // namespace Metagame
