#include "shell/startup/GameInitializer.h"

#include <stdexcept>

#include "shell/debug/Defines.h"
#include "shell/flow/MetagameBus.h"

namespace App {

using namespace Engine;
using namespace Metagame;

GameInitializer::GameInitializer() {
  Quenza::StaticQuenzaBinding::SetLogLevel(Core::Defines::Current().QuenzaLogLevel);
}

IGameplayFactory* GameInitializer::GameplayFactory() {
  return factoryHolder ? factoryHolder->GameplayFactory() : nullptr;
}

Task<> GameInitializer::Initialize(Weak<GameSetup> gameSetup) {
  analytics = GameAnalytics::CreateInstance();
  CreateModel();
  co_await provider->ConfigClient->DownloadConfigs();
  // A restart takes the setup away.
  if (!gameSetup) throw OperationCanceled();
  ConnectGame(gameSetup);
}

void GameInitializer::StartGame() { GameAnalytics::StartSession(); }

void GameInitializer::StopGame() { analytics.reset(); }

void GameInitializer::CreateModel() {
  provider = std::make_unique<MetagameProvider>(nullptr, Utils::SafeClock());
  provider->Setup(std::make_unique<MetagameConfigClient>(*provider), std::make_unique<MetagamePlayerClient>(*provider));
  Provider = provider.get();
}

void GameInitializer::ConnectGame(Weak<GameSetup> gameSetup) {
  factoryHolder = std::move(gameSetup);
  IGameplayFactory* const factory = GameplayFactory();
  if (!factory) {
    throw std::runtime_error(
        "GameplayFactory not found. Please add a GameplayFactory component to the GameSettings object.");
  }
  factory->InjectDependencies(provider->ConfigCache, std::make_shared<MetagameBus>());
}

}  // namespace App
