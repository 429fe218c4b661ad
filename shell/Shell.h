#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>

#include "engine/scene/SceneObject.h"

namespace Base {
class JsonValue;
}

namespace App {

struct ShellOptions {
  /// Adds the game's Metagame::IGameplayFactory component to the object "GameSetup".
  Engine::Template AddGameplayFactory;
  /// Throws Base::JsonError for a gameplay section that the game can't read, so that the whole document is refused.
  /// What it gives for one that it can is handed to the game with the section.
  std::function<std::any(const Base::JsonValue&)> CheckGameplayConfig;
  /// The text of a configuration document that takes the place of the download.
  std::optional<std::string> Configuration;
};

/// Registers the shell's scenes, templates and resources with the running engine. The first scene loads in the next
/// frame, and until then any of them can be replaced.
void LaunchShell(ShellOptions options);

}  // namespace App
