#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/JsonMapping.h"
#include "base/OrderedMap.h"
#include "shell/model/Level.h"
#include "shell/model/MetagameCache.h"

namespace Metagame {

/// The player's whole progress. Every change notifies the observers and is saved; sums saturate.
class MetagamePlayerCache final : public MetagameCache {
 public:
  static constexpr int MaxLives = 5;
  /// The stock of an item that the player has not unlocked.
  static constexpr int Locked = -1;

  /// Loads what is stored.
  explicit MetagamePlayerCache(MetagameProvider& provider);

  // Not stored.
  std::string Id;
  Base::OrderedMap<std::int64_t> ActiveStuff;

  [[nodiscard]] int Lives() const { return progress.Lives; }
  /// The Unix second at which the running refill began; 0 when none is running.
  [[nodiscard]] std::int64_t LivesTimer() const { return progress.LivesTimer; }
  [[nodiscard]] int Coins() const { return progress.Coins; }
  [[nodiscard]] int Stars() const { return progress.Stars; }
  [[nodiscard]] const Base::OrderedMap<int>& Items() const { return progress.Items; }
  [[nodiscard]] int CurrentLevel() const { return progress.CurrentLevel; }

  [[nodiscard]] int GetItemById(std::string_view itemId) const;
  [[nodiscard]] Level GetCurrentLevel() const { return {progress.CurrentLevel, 0, {}}; }

  /// Never negative, although a life that is due arrives only with the next check.
  [[nodiscard]] std::int64_t SecondsToNextLife() const;

  void AddCoins(int amount);
  /// Takes the price, unless the player has too few coins. A price below zero is refused, since it would give coins.
  [[nodiscard]] bool TryPay(int price);

  void AddStars(int amount);
  void AddLives(int amount);
  void AddItems(std::string_view itemId, int amount);
  void UseItemById(std::string_view itemId);
  void GoToLevel(int targetLevel);

  /// Also grants the first item that unlocks at the new level.
  void IncreaseLevel();

  /// Gives each item that the configuration unlocks at the current level or below, and that the player lacks, its
  /// initial amount: the configuration may have been missing when the level was reached.
  void GrantUnlockedItems();

  /// Adds a life for each refill interval that has passed. A refill that would begin later than now begins now.
  void CheckLives();

 private:
  struct Progress {
    int Lives = MaxLives;
    std::int64_t LivesTimer = 0;
    int Coins = 1000;
    int Stars = 0;
    Base::OrderedMap<int> Items;
    int CurrentLevel = 1;

    static constexpr auto Fields =
        std::tuple{Base::Key{"Lives", &Progress::Lives}, Base::Key{"LivesTimer", &Progress::LivesTimer},
                   Base::Key{"Coins", &Progress::Coins}, Base::Key{"Stars", &Progress::Stars},
                   Base::Key{"Items", &Progress::Items}, Base::Key{"CurrentLevel", &Progress::CurrentLevel}};
  };

  [[nodiscard]] std::string ToJson() const override;
  /// Brings stored lives into their range, and starts a refill that should be running.
  void Populate(std::string_view json) override;

  [[nodiscard]] std::int64_t RefillInterval() const;

  Progress progress;
};

}  // namespace Metagame
