/*
 * Updates the count of lives and the countdown once a second, only reading the player's cache.
 */
#include "shell/screens/LivesPanel.h"

#include <fmt/core.h>

#include "shell/startup/GameInitializer.h"

namespace UI {

using namespace std::chrono_literals;

void LivesPanel::OnCreate() {
  InvokeRepeating(16ms, 1s, [this] { OneSecondTick(); });
}

void LivesPanel::OneSecondTick() {
  if (!App::GameInitializer::Provider) return;
  const auto& player = App::GameInitializer::Provider->PlayerCache;
  livesLabel.Content = std::to_string(player.Lives());
  if (player.Lives() >= Metagame::MetagamePlayerCache::MaxLives) {
    livesTimerLabel.Content = "Full";
  } else {
    const std::int64_t remaining = player.SecondsToNextLife();
    // 125 seconds read 02:05, and an hour stays in minutes as 60:00.
    livesTimerLabel.Content = fmt::format("{:02}:{:02}", remaining / 60, remaining % 60);
  }
}

}  // namespace UI
