#pragma once

#include <optional>
#include <string>

#include "engine/scene/Assets.h"

// The configuration document that the game ships with, in the format of the downloaded one. Both the game and the shell
// fall back on it.
namespace Metagame {

/// None when the assets lack it.
[[nodiscard]] inline std::optional<std::string> BundledConfiguration() {
  return Engine::Assets::ReadFile("config.json");
}

/// A price that a typo made unreadable is refused and left unset, and must not sell for less than the game ships it at:
/// each one takes the bundled configuration's instead. That is read once, and only when a price was refused.
template <class Config>
class ShippedPrices {
 public:
  explicit ShippedPrices(Config (*readBundled)()) : readBundled(readBundled) {}

  /// `shipped` finds the price in the bundled configuration; where it finds none, the price stays unset.
  template <class Find>
  void Restore(std::optional<int>& price, const Find& shipped) {
    if (price) return;
    if (!bundled) bundled = readBundled();
    price = shipped(*bundled);
  }

 private:
  Config (*const readBundled)();
  std::optional<Config> bundled;
};

}  // namespace Metagame
