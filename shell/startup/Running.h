#pragma once

#include "shell/model/MetagameProvider.h"
#include "shell/popups/PopupManager.h"
#include "shell/screens/Wireframe.h"
#include "shell/startup/GameSetup.h"

namespace Corvana::Platform {
class ICorvanaPlatform;
}

// The pieces of the running shell. Each throws Engine::OperationCanceled when its piece is not there, which quietly
// ends a flow that has outlived the shell.
namespace App {

[[nodiscard]] Metagame::MetagameProvider& Model();
[[nodiscard]] Metagame::IGameplayFactory& Game();
[[nodiscard]] Corvana::Platform::ICorvanaPlatform& Sdk();
[[nodiscard]] const GameSetup& Setup();
[[nodiscard]] UI::Wireframe& Views();

[[nodiscard]] inline Metagame::MetagamePlayerCache& Player() { return Model().PlayerCache; }
[[nodiscard]] inline const Metagame::MetagameConfigCache& Config() { return Model().ConfigCache; }
[[nodiscard]] inline UI::PopupManager& Popups() { return Views().PopupManager(); }

}  // namespace App
