/*
 * Puts together what a run of the game needs: analytics, the model, the platform and the link to
 * the gameplay factory. Initialize keeps to that order because BuildPlatform takes the analytics
 * as a logger and reads the downloaded shop config to set up billing. StartGame then opens the
 * session and listens for late payments, and StopGame ends the listening and disposes of the
 * platform.
 */
#include "shell/startup/GameInitializer.h"

#include <stdexcept>

#include "API/Purchases/IPurchases.h"
#include "base/Console.h"
#include "shell/debug/Defines.h"
#include "shell/flow/MetagameBus.h"
#include "shell/shop/ShopScreenView.h"

namespace App {

using namespace Corvana::Platform;
using namespace Engine;
using namespace ::Metagame;

GameInitializer::GameInitializer() {
  Quenza::StaticQuenzaBinding::SetLogLevel(Core::Defines::Current().QuenzaLogLevel);
}

IGameplayFactory* GameInitializer::GameplayFactory() {
  // Null before ConnectGame has run, and again once the setup object is destroyed, since the
  // holder is weak.
  return factoryHolder ? factoryHolder->GameplayFactory() : nullptr;
}

Task<> GameInitializer::Initialize(Weak<GameSetup> gameSetup) {
  analytics = GameAnalytics::CreateInstance();
  CreateModel();
  co_await provider->ConfigClient->DownloadConfigs();
  // A restart takes the setup away.
  if (!gameSetup) throw OperationCanceled();
  provider->PlayerCache.GrantUnlockedItems();
  BuildPlatform(*gameSetup);
  ConnectGame(gameSetup);
}

void GameInitializer::StartGame() {
  GameAnalytics::StartSession();
  // Billing keeps what arrives before this, so a payment from an earlier run is announced on the home screen.
  if (auto* billing = platform->Purchases()) {
    latePayments = billing->PendingPurchaseSucceeded(UI::ShopScreenView::OnSuccessPurchase);
  }
}

void GameInitializer::StopGame() {
  // Payments are cut off first, so that none is reported while the platform is being taken down.
  latePayments.Reset();
  // The member is emptied before Dispose, so a second call, such as a destroyed root after a
  // restart, finds nothing left to dispose of.
  if (const auto stopped = std::exchange(platform, nullptr)) stopped->Dispose();
  analytics.reset();
}

void GameInitializer::CreateModel() {
  // The two clients need a reference to the provider, so it is made without them and gets them
  // from Setup.
  provider = std::make_unique<MetagameProvider>(nullptr, nullptr, Utils::SafeClock());
  provider->Setup(std::make_unique<MetagameConfigClient>(*provider), std::make_unique<MetagamePlayerClient>(*provider));
  // Does not own the model, so it has to be set anew whenever provider is replaced.
  Provider = provider.get();
}

void GameInitializer::BuildPlatform(const GameSetup& gameSetup) {
  CorvanaPlatformBuilder builder(
      {.ProjectId = gameSetup.PlatformProjectId, .Environment = PlatformEnvironment::Development});
  builder.WithAnalytics(gameSetup.PlatformProjectId, CreateAnalyticsOptions())
      .WithAdjust(gameSetup.AdjustToken)
      .WithNotificationCenter(CreateNotificationCenterOptions());
  // Known only once the configs are downloaded, which is why the platform is built after them.
  if (provider->ConfigCache.ShopConfig().LoadIaps) builder.WithPurchases(CreatePurchasesOptions());
  Platform = platform = builder.Build();
}

AnalyticsOptions GameInitializer::CreateAnalyticsOptions() const { return {.Loggers = {analytics}}; }

NotificationCenterOptions GameInitializer::CreateNotificationCenterOptions() {
  return {.ChannelData = {{.Id = "general",
                           .Name = "General",
                           .Description = "General game notifications",
                           .NotificationImportance = NotificationImportance::Default}}};
}

PurchasesOptions GameInitializer::CreatePurchasesOptions() const {
  PurchasesOptions options{.StartPurchaseTimeoutInSeconds = 8};
  // Billing learns the same SKUs that the shop sells and OnSuccessPurchase looks up. They are
  // consumable, so a player can buy the same pack again.
  for (const SKUItem& offer : provider->ConfigCache.ShopConfig().CoinOffers) {
    options.ProductConfigs.push_back({offer.SKU, Purchases::ProductType::ConsumableInAppPurchase});
  }
  options.PurchasesInitialized = [](const std::optional<Purchases::PurchaseError>& error) {
    // A billing failure is only logged here and does not stop the start-up.
    if (error) Base::Console::Error("Failed to create purchases: {0}", error->ToString());
  };
  return options;
}

void GameInitializer::ConnectGame(Weak<GameSetup> gameSetup) {
  factoryHolder = std::move(gameSetup);
  // Null when the setup object has no factory, which ends the start-up here rather than at the
  // first level.
  IGameplayFactory* const factory = GameplayFactory();
  if (!factory) {
    throw std::runtime_error(
        "GameplayFactory not found. Please add a GameplayFactory component to the GameSettings object.");
  }
  factory->InjectDependencies(provider->ConfigCache, std::make_shared<MetagameBus>());
}

}  // namespace App
