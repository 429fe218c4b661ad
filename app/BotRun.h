#pragma once

#include <functional>
#include <string_view>

#include "game/contract/Contract.h"
#include "game/tools/GameplayBotAllLevels.h"

namespace App {

/// Has the bot play the levels in the running engine, as fast as the machine goes, with every continue accepted. It
/// prints a line for each level, with the continues it bought, and a last one for all, and stops early at a quit
/// signal. True when all were cleared within their limits, without a continue.
[[nodiscard]] bool RunBot(Traffic::LevelRange levels, const Metagame::IConfigProvider& configuration,
                          const std::function<void(std::string_view line)>& print);

}  // namespace App
