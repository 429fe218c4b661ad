/*
 * Turns the command line into Options, or into a Notice to print, and finds and checks the files
 * and folders that these name. Option callbacks fill Options while the parser runs, and their
 * errors leave ParseCommandLine as plain runtime errors.
 */
#include "app/CommandLine.h"

#include <cstdlib>

#include <CLI/CLI.hpp>

#include "base/Console.h"
#include "base/Files.h"
#include "base/Json.h"
#include "base/Text.h"
#include "game/scene/ConfigurationDocument.h"

namespace App {
namespace {

// An unset, empty or relative value counts as no value, so the caller can go on to its next
// choice.
std::optional<std::filesystem::path> AbsolutePathIn(const char* variable) {
  const char* const value = std::getenv(variable);
  return value && value[0] == '/' ? std::optional(value) : std::nullopt;
}

// The callback keeps a reference to path, so the target must live until parsing is over; the name
// is copied.
void AddPathOption(CLI::App& parser, const std::string& name, const std::string& kind,
                   std::optional<std::filesystem::path>& path, const std::string& description) {
  const auto store = [&path, name](const std::string& text) {
    if (text.empty()) throw CLI::ValidationError(name, "the path is empty");
    // Made absolute during parsing, so a later change of the working directory doesn't alter which
    // file is meant.
    path = std::filesystem::absolute(text);
  };
  parser.add_option_function<std::string>(name, store, description)->type_name(kind);
}

Traffic::LevelRange ParseLevelRange(std::string_view text) {
  const auto ends = Base::Split(text, '-');
  const auto first = Base::ParseNumber<int>(ends.front());
  const auto last = Base::ParseNumber<int>(ends.back());
  // The size check is needed beside the numbers: "5" yields one piece that is both front and back,
  // and "1-2-3" has valid ends too. "7-7" passes, as a range of one level.
  if (ends.size() != 2 || !first || !last || *first < 1 || *last < *first) {
    throw CLI::ValidationError("--bot", "expected two rising level numbers from 1 up, such as 1-30");
  }
  return {*first, *last};
}

}  // namespace

std::variant<Options, Notice> ParseCommandLine(std::span<const char* const> arguments) {
  Options options;
  CLI::App parser("Crosstown: tap the cars and buses so that they all leave the board.", "crosstown");
  parser.set_version_flag("--version", "Crosstown " CROSSTOWN_VERSION);
  parser.add_flag("--verbose", options.Verbose, "Write the log to standard output");
  AddPathOption(parser, "--data-dir", "DIR", options.DataFolder,
                "Keep the player's data here (default: ~/.local/share/crosstown)");
  AddPathOption(parser, "--settings", "FILE", options.SettingsFile,
                "Override the deployment settings from a JSON file");
  AddPathOption(parser, "--config", "FILE", options.ConfigFile, "Use this configuration in place of the download");
  // A ValidationError thrown in here passes through parse and is caught below as a ParseError.
  const auto storeLevels = [&options](const std::string& text) { options.BotLevels = ParseLevelRange(text); };
  parser.add_option_function<std::string>("--bot", storeLevels, "Let a bot play these levels, without a window")
      ->type_name("FIRST-LAST");

  try {
    parser.parse(static_cast<int>(arguments.size()), arguments.data());
  } catch (const CLI::CallForHelp&) {
    return Notice{parser.help()};
  } catch (const CLI::CallForVersion& version) {
    return Notice{std::string(version.what()) + "\n"};
  } catch (const CLI::ParseError& error) {
    // Translated here, so that callers need to know nothing of CLI11's exception types.
    throw std::runtime_error(std::string(error.what()) + " (see --help)");
  }
  return options;
}

std::string ReadConfiguration(const std::filesystem::path& file) {
  auto text = Base::ReadFile(file);
  if (!text) throw std::runtime_error(fmt::format("There is no configuration file {}.", file.string()));
  try {
    // Building the document is also the test that the text can be used, since a JsonError ends up
    // in the catch below. A missing gameplay section just brings a warning, and the text is still
    // returned.
    if (Traffic::ConfigurationDocument(*text).GetGameplayConfig() == "{}") {
      Base::Console::Warning("{} has no gameplay section, so the bundled levels are played.", file.string());
    }
  } catch (const Base::JsonError& error) {
    throw std::runtime_error(fmt::format("The configuration {} can't be used: {}", file.string(), error.what()));
  }
  return *std::move(text);
}

std::filesystem::path DefaultDataFolder() {
  // With XDG_DATA_HOME=/data the answer is /data/crosstown. If that is unset or relative,
  // HOME=/home/player gives /home/player/.local/share/crosstown.
  if (const auto data = AbsolutePathIn("XDG_DATA_HOME")) return *data / "crosstown";
  if (const auto home = AbsolutePathIn("HOME")) return *home / ".local/share/crosstown";
  throw std::runtime_error("Neither XDG_DATA_HOME nor HOME is set: name a data folder with --data-dir.");
}

}  // namespace App
