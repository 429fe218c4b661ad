#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <variant>

#include "game/tools/GameplayBotAllLevels.h"

namespace App {

struct Options {
  bool Verbose = false;
  std::optional<std::filesystem::path> DataFolder;
  std::optional<std::filesystem::path> SettingsFile;
  std::optional<std::filesystem::path> ConfigFile;
  std::optional<Traffic::LevelRange> BotLevels;
};

/// What --help or --version asks to be shown, instead of running.
struct Notice {
  std::string Text;
};

/// The arguments begin with the program's name. Throws std::runtime_error, with one line, for a bad option.
[[nodiscard]] std::variant<Options, Notice> ParseCommandLine(std::span<const char* const> arguments);

/// The text of a configuration document. Throws std::runtime_error, naming the file, when the game can't use it.
[[nodiscard]] std::string ReadConfiguration(const std::filesystem::path& file);

/// The folder "crosstown" in the user's XDG data folder. Throws std::runtime_error when the environment names none.
[[nodiscard]] std::filesystem::path DefaultDataFolder();

}  // namespace App
