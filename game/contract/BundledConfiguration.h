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
/// each one takes the bundled configuration's instead. So does any other value that the game can't do without. That is
/// read once, and only when a value was missing.
template <class Config>
class ShippedPrices {
 public:
  explicit ShippedPrices(Config (*readBundled)()) : readBundled(readBundled) {}

  /// `shipped` finds the value in the bundled configuration; where it finds none, the value stays unset.
  template <class Value, class Find>
  void Restore(std::optional<Value>& value, const Find& shipped) {
    if (value) return;
    if (!bundled) bundled = readBundled();
    value = shipped(*bundled);
  }

 private:
  Config (*const readBundled)();
  std::optional<Config> bundled;
};

}  // namespace Metagame
