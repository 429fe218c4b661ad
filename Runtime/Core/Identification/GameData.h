/*
 * Takes the version and bundle id from the running application when an instance is created, unless
 * the creator supplies them.
 */
#pragma once

#include <string>

#include "engine/Application.h"

namespace Corvana::Platform {

/// The application's own facts.
struct GameData {
  std::string Version = Engine::Application::Current().Info().Version;
  std::string BundleId = Engine::Application::Current().Info().BundleId;
};

using IGameData = const GameData;

}  // namespace Corvana::Platform
