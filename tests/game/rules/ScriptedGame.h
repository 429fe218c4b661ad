#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One game that every compiler and processor must play alike. It needs no test framework, so it can be cross-built.
namespace Testing {

inline constexpr std::uint64_t PinnedGameHash = 0x28d4307de6e21d70;

struct ScriptedGame {
  /// Over the state after every step, so that a difference which a rewind takes back still shows.
  std::uint64_t Hash = 0;
  std::vector<std::string> Events;
};

[[nodiscard]] ScriptedGame PlayScriptedGame();

}  // namespace Testing
