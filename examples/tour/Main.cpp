// A tour of the Corvana SDK, as an app uses it: build it with every service, then make one real call on each and print
// how it went. It exits with 0 only when every call succeeded. The project builds it (build/<preset>/corvana-tour),
// scripts/check-sdk-alone builds it as an app outside the project does, and tests/examples runs it against servers on
// the loopback interface.
//
//   corvana-tour --settings FILE [--data-dir DIR] [--game-server-port PORT] [--game-server-ca NAME] [--verbose]
//
// The settings file overrides assets/settings.json: the services' hosts, "CaFile" and "ConnectTo" to reach them, the
// desktop's "SandboxStore" with the product "coins_100" (the price of the store's product "pack"), "StagMetagameUrl"
// for the real-time game server, and "NtpServers" and "NtpPort" for the trusted time. The game server speaks TLS, with
// a certificate for the host of "StagMetagameUrl" that the system trusts, or that leads to the authority that
// --game-server-ca names among the assets.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "API/Analytics/IAnalytics.h"
#include "API/Configuration/IConfiguration.h"
#include "API/Core/CorvanaPlatformBuilder.h"
#include "API/DeepLink/IDeepLinkService.h"
#include "API/Identification/IPlatformIdentification.h"
#include "API/Leaderboards/ILeaderboardsService.h"
#include "API/Metagame/IMetagameConnection.h"
#include "API/Metagame/MetagameConnectionOptions.h"
#include "API/Notifications/INotificationCenter.h"
#include "API/Notifications/NotificationBuilder.h"
#include "API/Purchases/IPurchases.h"
#include "API/SafeDateTime/SafeDateTime.h"
#include "API/Singular/ISingular.h"
#include "API/Store/IStore.h"
#include "API/Wallet/IWallet.h"
#include "base/Console.h"
#include "device/Phone.h"
#include "engine/Application.h"
#include "engine/host/Host.h"
#include "engine/loop/Time.h"
#include "engine/scene/Assets.h"
#include "engine/web/CurlTransport.h"

namespace {

using namespace Corvana::Platform;
using namespace std::chrono_literals;

/// What the game server is asked over the real-time connection; its echo route answers with the same record.
struct Greeting {
  std::string PlayerName;
  int Level = 0;

  static constexpr auto Fields =
      std::tuple{Base::Key{"PlayerName", &Greeting::PlayerName}, Base::Key{"Level", &Greeting::Level}};
};

/// The game's tuning, as the configuration service keeps it.
struct Tuning {
  int CarSpeed = 1;

  static constexpr auto Fields = std::tuple{Base::Key{"CarSpeed", &Tuning::CarSpeed}};
};

/// The payload of the tour's deep link.
struct Invite {
  std::string Code;

  static constexpr auto Fields = std::tuple{Base::Key{"Code", &Invite::Code}};
};

/// Prints every analytics event with its parameters, as an app's own analytics logger may.
class PrintingLogger final : public IAnalyticsLogger {
 public:
  std::string LastEvent;

  void LogEvent(const std::string& eventId, const EventParameters& parameters, bool /*oneTime*/) override {
    LastEvent = eventId;
    std::string line = "Event " + eventId;
    for (const auto& [key, value] : parameters) line += fmt::format(" {}={}", key, value.value_or("(none)"));
    std::puts(line.c_str());
  }
};

/// The player's coins, given only here: with the store, nothing else grants what a purchase brings. A game saves them
/// before returning, as the real-money transaction is finished then; the tour's player lasts one run.
class Inventory final : public Store::IContentGiver {
 public:
  std::int64_t Coins = 0;

  void Give(Store::IReadOnlyContent& content) override {
    if (!content.Currencies) return;
    if (const auto* coins = content.Currencies->Find("coins")) Coins += *coins;
  }
};

/// The game's loop without a window: it runs the engine's frames in real time, at the target frame rate, until the
/// condition holds. False when it still does not after the limit.
bool RunFramesUntil(const std::function<bool()>& condition, std::chrono::seconds limit = 30s) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + limit;
  auto lastFrame = Clock::now();
  while (!condition()) {
    if (Clock::now() > deadline) return false;
    std::this_thread::sleep_for(1s / Engine::Time::Current().TargetFrameRate);
    const auto now = Clock::now();
    Engine::Application::Current().RunFrame(now - std::exchange(lastFrame, now));
  }
  return true;
}

/// The calls of the tour, one line each.
class Tour {
 public:
  /// What a call that answers through callbacks is given, to report its outcome once.
  using Reply = std::function<void(bool succeeded, std::string detail)>;

  /// Starts the call, and waits for its reply.
  void Call(std::string_view service, const std::function<void(Reply)>& start) {
    // Shared, since a reply may still come after the wait has given up.
    const auto outcome = std::make_shared<std::optional<std::pair<bool, std::string>>>();
    start([outcome](bool succeeded, std::string detail) { outcome->emplace(succeeded, std::move(detail)); });
    RunFramesUntil([&outcome] { return outcome->has_value(); });
    const auto [succeeded, detail] = outcome->value_or(std::pair(false, "no answer"));
    Print(service, succeeded, detail);
  }

  /// Waits for an awaitable call, and describes its result. True when it succeeded.
  template <class T, class Describe>
  bool Await(std::string_view service, const Engine::Task<Result<T>>& task, Describe describe) {
    if (!RunFramesUntil([&task] { return task.IsCompleted(); })) return Print(service, false, "no answer");
    const Result<T>& result = task.Result();
    if (!result.IsSuccessful()) return Print(service, false, Base::MessageOf(result.Exception()));
    if constexpr (std::is_void_v<T>) {
      return Print(service, true, describe());
    } else {
      return Print(service, true, describe(result.Value()));
    }
  }

  /// For a call that answers at once.
  bool Print(std::string_view service, bool succeeded, std::string_view detail) {
    std::puts(fmt::format("{}: {} ({})", service, succeeded ? "ok" : "FAILED", detail).c_str());
    std::fflush(stdout);
    failures += succeeded ? 0 : 1;
    return succeeded;
  }

  int failures = 0;
};

/// Builds the SDK with every service, waits for the start of those that start after the build, and calls each.
bool RunTour(int gameServerPort, const std::optional<std::string>& gameServerAuthority) {
  const auto& settings = Engine::Application::Current().Info().Settings;
  Engine::Assets::Current().Add("DeepLinkConfig", std::string(R"({"domains": ["links.corvana.invalid"]})"));

  const auto events = std::make_shared<PrintingLogger>();
  const auto inventory = std::make_shared<Inventory>();
  std::optional<PlatformAccountError> authenticationError;
  bool isAuthenticated = false;
  // The configuration, the wallet, the store and the clans tell when they have started.
  int starting = 4;
  CorvanaPlatformBuilder builder(
      {.ProjectId = settings.Get("PlatformProjectId"), .Environment = PlatformEnvironment::Staging});
  builder
      .WithAuthenticationResultHandler([&](ICorvanaPlatform&, IPlatformAuthenticationResult& result) {
        isAuthenticated = !result.Error;
        authenticationError = result.Error;
      })
      .WithAnalytics(settings.Get("PlatformProjectId"), {.Loggers = {events}})
      .WithSingular()
      .WithLeaderboards()
      .WithNotificationCenter({{{"news", "News", "What is new", NotificationImportance::Default}}})
      .WithAdjust(settings.Get("AdjustToken"))
      .WithDeepLink()
      .WithFriends({})
      .WithConfiguration(ConfigurationOptions([&](const Result<>&) { --starting; }))
      .WithRemoteConfig()
      .WithABTest()
      .WithMetagameConnection(settings.Get("StagMetagameUrl"), gameServerPort, "dev-stack",
                              Metagame::MetagameConnectionOptions{.CertificateName = gameServerAuthority})
      .WithWallet({[&](const Wallet::IWallet*, const auto&) { --starting; }})
      .WithStore(
          {.ContentGiver = inventory, .StoreInitialized = [&](const Store::IStore*, const auto&) { --starting; }})
      // Beside the store this is ignored, as the store configures billing from its catalogue.
      .WithPurchases({})
      .WithClans({[&](const Clans::IClansCenter*, const auto&) { --starting; }})
      .WithLiveOps({.GameId = 1})
      .WithAudience({});
  const std::shared_ptr<ICorvanaPlatform> platform = builder.Build();

  Tour tour;
  RunFramesUntil([&] { return isAuthenticated || authenticationError; });
  if (!tour.Print("Account", isAuthenticated,
                  authenticationError ? authenticationError->Message : platform->Identification().Player().AccountId)) {
    return false;
  }
  RunFramesUntil([&] { return starting == 0; });

  platform->Analytics()->SendEvent("TourStarted", {{"step", "1"}}, /*oneTime=*/false);
  tour.Print("Analytics", events->LastEvent == "TourStarted", "TourStarted logged");

  ISingular& singular = *platform->Singular();
  const bool isSet = singular.SetGlobalProperty("tour", "started", /*overrideExisting=*/true);
  tour.Print("Singular", isSet && singular.GetGlobalProperties().Contains("tour"), "global property set");

  // The attribution library takes events once the service has started; before, they are dropped with a warning.
  const bool hasStarted = platform->Adjust()->AdjustOwnLogLevel().has_value();
  platform->Adjust()->LogEvent("tour01");  // An event's token, as the attribution dashboard names it.
  tour.Print("Adjust", hasStarted, "event handed to the attribution library");

  // A handle is ready at once; its fetches ask the back end.
  const auto board = platform->Leaderboards()->Fetch("weekly").Result();
  tour.Await("Leaderboards", board->FetchTopEntities(10),
             [](const auto& entries) { return fmt::format("{} entries", entries.size()); });

  INotificationCenter& notifications = *platform->NotificationCenter();
  // Once the player has allowed them, nothing is asked again and no answer follows.
  if (notifications.AuthorizationStatus() != AuthorizationStatus::Authorized) {
    std::optional<AuthorizationStatus> answer;
    const Base::Subscription asking =
        notifications.AuthorizationChanged().Subscribe([&](AuthorizationStatus status) { answer = status; });
    notifications.RequestAuthorization();
    RunFramesUntil([&] { return answer.has_value(); });
  }
  const auto notification = NotificationBuilder::Create("Crosstown", "The cars are waiting")
                                .WithDateTimeTrigger(Engine::Host::Current().UtcNow() + std::chrono::hours(1))
                                .Build();
  const auto scheduled = notifications.ScheduleLocalNotification(*notification.Value());
  tour.Print("Notifications", scheduled.IsSuccessful(),
             scheduled.IsSuccessful() ? "scheduled " + scheduled.Value() : Base::MessageOf(scheduled.Exception()));

  // A link that opens the app is resolved, and its payload goes to whoever subscribed to its action.
  DeepLink::IDeepLinkService& links = *platform->DeepLink();
  std::optional<Invite> followed;
  const Base::Subscription following =
      links.Subscribe<Invite>("invite", [&](const Invite& invite) { followed = invite; });
  std::string shortLink;
  tour.Await("DeepLink", links.GenerateLink("invite", Invite{"tour"}), [&](const DeepLink::DeepLink& link) {
    shortLink = link.ShortLink.value_or("");
    return "created " + shortLink;
  });
  Engine::Application::Current().OpenThroughLink(shortLink);
  RunFramesUntil([&] { return followed.has_value(); });
  tour.Print("DeepLink", followed.has_value(), "followed to the invite " + (followed ? followed->Code : "nobody"));

  tour.Await("Friends", platform->Friends()->GenerateInviteLink(/*copyToClipboard=*/false),
             [](const std::string& url) { return url; });

  tour.Call("Configuration", [&](const Tour::Reply& reply) {
    platform->Configuration()->FetchFromRemote<Tuning>(
        [reply](const Result<std::shared_ptr<Tuning>>& result) {
          reply(result.IsSuccessful(), result.IsSuccessful() ? fmt::format("car speed {}", result.Value()->CarSpeed)
                                                             : Base::MessageOf(result.Exception()));
        },
        "tuning");
  });

  Metagame::IMetagameConnection& connection = *platform->MetagameConnection();
  if (tour.Await("MetagameConnection", connection.Connect(), [] { return "connected"; })) {
    tour.Await(
        "MetagameConnection", connection.Request<Greeting>("player.echo", Greeting{"Ada", 3}),
        [](const Greeting& answer) { return fmt::format("{} is at level {}", answer.PlayerName, answer.Level); });
  }

  tour.Call("Wallet", [&](const Tour::Reply& reply) {
    platform->Wallet()->GetWalletBalance(
        [reply](const Wallet::WalletBalance& balance) {
          std::string amounts;
          for (const auto& [type, currency] : balance.Currencies()) {
            amounts += fmt::format(" {} {}", currency.Amount, type);
          }
          reply(true, "balance" + amounts);
        },
        [reply](const Wallet::WalletError& error) { reply(false, error.ToString()); }, /*useCacheIfAvailable=*/false);
  });

  tour.Call("Store", [&](const Tour::Reply& reply) {
    platform->Store()->RequestStoreContent(
        [reply](const Store::SharedStoreContent& content) {
          reply(true, fmt::format("{} products", content->Products.size()));
        },
        [reply](const Error& error) { reply(false, error.ToString()); });
  });

  // The store started billing with the SKUs of its catalogue, and buys through it.
  const auto products = platform->Purchases()->GetProductsList().value_or(std::vector<Purchases::Product>());
  tour.Print("Purchases", !products.empty(),
             products.empty() ? "no product" : fmt::format("{} at {}", products[0].Sku, products[0].Price));

  tour.Call("Store", [&](const Tour::Reply& reply) {
    platform->Store()->Buy(
        {.ProductId = "pack", .AnalyticsPlacement = Store::AnalyticsPlacement::StoreListing},
        [reply, inventory](const Store::Content&) {
          reply(true, fmt::format("pack bought, {} coins", inventory->Coins));
        },
        [reply](const Error& error) { reply(false, error.ToString()); });
  });

  // Once the store has started, and after a purchase that failed with its content given: the orders still open.
  tour.Call("Store", [&](const Tour::Reply& reply) {
    platform->Store()->ClaimPendingOrders(
        [reply](const std::vector<Store::Order>& claimed) {
          reply(true, fmt::format("open orders claimed: {}", claimed.size()));
        },
        [reply](const Error& error) { reply(false, error.ToString()); });
  });

  tour.Call("Clans", [&](const Tour::Reply& reply) {
    platform->Clans()->SearchClans(
        {.Name = "owls", .Limit = 10},
        [reply](const std::vector<Clans::Entities::ClanSummary>& found) {
          reply(true, fmt::format("{} clans found", found.size()));
        },
        [reply](const Clans::ClanError& error) { reply(false, error.ToString()); });
  });

  tour.Await(
      "Audience", platform->Audiences()->Fetch(Audience::Attributes{{"level", 3}}),
      [](const std::vector<Audience::Audience>& segments) { return fmt::format("{} segments", segments.size()); });

  // The trusted time starts on first use, and asks the time servers.
  RunFramesUntil([] { return Corvana::Services::SafeDateTime::Validated(); });
  tour.Print("SafeDateTime", Corvana::Services::SafeDateTime::Validated(),
             Corvana::Services::SafeDateTime::UtcNow().ToRoundTripString());

  platform->Dispose();
  return tour.failures == 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    CLI::App parser("A tour of the Corvana SDK: one call on each service.", "corvana-tour");
    std::string settingsFile;
    std::string dataFolder = "corvana-tour-data";
    int gameServerPort = 3250;
    std::optional<std::string> gameServerAuthority;
    bool verbose = false;
    parser.add_option("--settings", settingsFile, "Override the deployment settings from a JSON file")->required();
    parser.add_option("--data-dir", dataFolder, "Keep the SDK's data here");
    parser.add_option("--game-server-port", gameServerPort, "The real-time game server's port");
    parser.add_option("--game-server-ca", gameServerAuthority,
                      "A certificate authority among the assets for the game server, in place of the system's");
    parser.add_flag("--verbose", verbose, "Write the log to standard output");
    CLI11_PARSE(parser, argc, argv);
    Base::Console::SetVerbose(verbose);

    const auto settings = Engine::DeploymentSettings::Bundled().OverriddenByFile(settingsFile);
    const Engine::Published<Engine::Host> host;  // The machine's clock and randomness, which the engine asks.
    Engine::Application application({.ProductName = "Corvana tour",
                                     .BundleId = "com.corvanaworks.tour",
                                     .Version = "1.0.0",
                                     .DataFolder = std::filesystem::absolute(dataFolder),
                                     .Settings = settings},
                                    Engine::MakeCurlTransport(Engine::CurlOptions::From(settings)));
    const Device::Phone phone;
    const bool succeeded = RunTour(gameServerPort, gameServerAuthority);
    application.Quit();
    return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    Base::Console::Error("{}", error.what());
    return EXIT_FAILURE;
  }
}
