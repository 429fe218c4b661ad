#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <map>
#include <optional>
#include <set>

#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <spawn.h>
#include <sys/wait.h>

#include "app/Crosstown.h"
#include "base/Files.h"
#include "base/Json.h"
#include "base/Mutex.h"
#include "base/Text.h"
#include "engine/web/CurlTransport.h"
#include "engine/web/Url.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/NtpServer.h"
#include "tests/support/RealtimeServer.h"
#include "tests/support/ScriptedBackEnd.h"
#include "tests/support/ShellTest.h"
#include "tests/support/WireTap.h"
#include "tests/support/base/Disk.h"
#include "tests/support/sdk/Answers.h"

extern char** environ;

namespace Testing {
namespace {

using namespace testing;
using namespace std::chrono_literals;

constexpr auto Clans = "clans.corvana.invalid/games/crosstown:staging";

/// As "METHOD host/path"; nothing when the URL does not parse.
std::optional<std::string> RouteOf(const Engine::WebRequest& request) {
  const auto url = Engine::Url::Parse(request.Url);
  if (!url) return std::nullopt;
  return request.Method + " " + url->Host + url->Path;
}

/// A link record of the deep-link back end, for the action and payload that a creation asks for.
Base::Json LinkRecord(const Base::Json& created) {
  const std::string shortId = created.value("action_id", "") == "invite" ? "tour1" : "abc";
  return {{"short_id", shortId},
          {"action_id", created.value("action_id", "")},
          {"creator_account_id", created.value("player_account_id", "")},
          {"domain", "links.corvana.invalid"},
          {"payload", created.value("payload", "")},
          {"short_link", "https://links.corvana.invalid/" + shortId},
          {"expiration_timestamp", 0}};
}

/// Every back end that the tour asks, with the answers that the services' own tests give. A route is
/// "METHOD host/path"; the deep-link back end keeps the links that it creates.
class BackEnds {
 public:
  Engine::WebResponse Answer(const Engine::WebRequest& request) {
    const auto asked = RouteOf(request);
    if (!asked) return Http(400);
    std::string route = *asked;
    // The clan service's routes name the player.
    if (route.starts_with(fmt::format("GET {}/players/", Clans))) route = "GET clans/player";
    if (route.starts_with(fmt::format("PUT {}/players/", Clans))) return Http(200, R"({"success": true})");

    const Base::MutexLock lock(mutex);
    if (failing.contains(route)) return Http(500);
    if (route == "POST authentication.corvana.invalid/accounts") {
      return AccountAnswer(Base::ParseJson(request.Body).value("id", ""), "secret-token");
    }
    if (route == "POST deep-link.corvana.invalid/deeplink") {
      const Base::Json link = LinkRecord(Base::ParseJson(request.Body));
      links["GET deep-link.corvana.invalid/deeplink/" + link.value("short_id", "")] = link;
      return Http(200, Base::JsonText({{"deep_link", link}}));
    }
    if (const auto link = links.find(route); link != links.end()) {
      return Http(200, Base::JsonText({{"deep_link", link->second}}));
    }
    const auto answer = Answers.find(route);
    return answer == Answers.end() ? Http(404) : answer->second;
  }

  /// From now on the route answers 500.
  void Fail(std::string route) {
    const Base::MutexLock lock(mutex);
    failing = {std::move(route)};
  }

  const std::map<std::string, Engine::WebResponse> Answers = {
      {"POST authentication.corvana.invalid/accounts:authenticate", Http(200)},
      {"GET configuration.corvana.invalid/v1/configurations",
       Http(200, R"({"configurations":{"client-config":{},"tuning":{"CarSpeed":2}}})")},
      {"GET remote-config-staging.corvana.invalid/config", Http(200, "{}")},
      {"GET leaderboards.corvana.invalid/l/weekly/top/1",
       Http(200, R"({"success":true,"members":[{"publicID":"a","score":30,"rank":1},)"
                 R"({"publicID":"b","score":20,"rank":2}]})")},
      {"POST friends.corvana.invalid/api/v1/invites/token", Http(200, R"({"token":"t1"})")},
      {"GET wallet.corvana.invalid/v1/wallet/init", WalletInitAnswer()},
      {"GET wallet.corvana.invalid/v1/wallet", BalanceAnswer(10, 50)},
      {"GET store.corvana.invalid/v1/store-content",
       Http(200, R"({"storeContent": {"productSkus": [{"sku": "coins_100", "referencePrice": 1}], "sections": [],)"
                 R"("refundConversion": {}, "products": [)"
                 R"({"id": "hat", "price": {"currencies": {"coins": 20}}, "content": {}},)"
                 R"({"id": "pack", "price": {"sku": "coins_100"}, "content": {"currencies": {"coins": 100}}}]}})")},
      {"POST store.corvana.invalid/v1/purchase-intentions", Http(200)},
      {"PUT store.corvana.invalid/v1/orders/iap/claim", Http(200, R"({"content": {"currencies": {"coins": 100}}})")},
      {"GET store.corvana.invalid/v1/orders/pending",
       Http(200, R"({"orders": [{"id": "o1", "productId": "pack",)"
                 R"("iapOrder": {"transactionId": "t1", "sku": "coins_100"}}]})")},
      {fmt::format("GET {}", Clans), Http(200, ClanConfiguration)},
      {"GET clans/player", Http(200, R"({"success": true, "publicID": "me", "name": "Ann", "clans": {}})")},
      {fmt::format("GET {}/clans/search", Clans),
       Http(200, R"({"success": true, "clans": [{"publicID": "c1", "name": "Owls", "membershipCount": 2}]})")},
      {"POST audience-staging.corvana.invalid/api/v1/segments/evaluate",
       Http(200, R"({"segments":[{"id":12,"is_default":true}]})")},
  };

 private:
  Base::Mutex mutex;
  std::set<std::string> failing;
  std::map<std::string, Base::Json> links;
};

/// What a run of the program left.
struct Outcome {
  int ExitStatus = -1;
  std::string Output;
};

/// Runs the program with the arguments, its standard output and error into a file, and waits for it to end.
Outcome RunProgram(const std::vector<std::string>& arguments, const TemporaryFolder& folder) {
  const std::string outputFile = folder / "output.txt";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  std::vector<char*> argv;
  for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) throw std::runtime_error("Cannot start " + arguments[0]);

  // The wait blocks a thread of its own, so that a program that hangs can be ended.
  auto ended = std::async(std::launch::async, [child] {
    int status = 0;
    waitpid(child, &status, 0);
    return status;
  });
  if (ended.wait_for(120s) != std::future_status::ready) kill(child, SIGKILL);
  const int status = ended.get();
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Base::ReadFile(outputFile).value_or("")};
}

/// The tour that this build made, or the one that CORVANA_TOUR names, such as one built by an app outside the project.
std::filesystem::path TourProgram() {
  const char* named = std::getenv("CORVANA_TOUR");
  return named && *named ? named : CORVANA_TOUR;
}

/// Where the tour reads its assets.
std::filesystem::path TourAssets() { return TourProgram().parent_path() / "assets"; }

/// The tour's settings, which lead every host to the web server's port and the time servers to the NTP server.
void WriteTourSettings(const std::filesystem::path& file, const Engine::CurlOptions& web, const NtpServer& timeServer) {
  const Base::Json settings = {{"CaFile", web.CaFile},
                               {"ConnectTo", web.ConnectTo},
                               {"StagMetagameUrl", "127.0.0.1"},
                               {"NtpServers", {"127.0.0.1"}},
                               {"NtpPort", timeServer.Port()},
                               {"SandboxStore", {{{"Sku", "coins_100"}, {"Name", "100 coins"}, {"Price", "$0.99"}}}}};
  Base::ReplaceFile(file, Base::JsonText(settings));
}

/// The tour against the loopback servers, with a settings file that leads every host there.
class TourTest : public Test {
 protected:
  TourTest() {
    timeServer.AnswerWith(NtpServer::AnswerGiving(ServerTime));
    WriteTourSettings(folder / "settings.json", web.ClientOptions(), timeServer);
  }

  /// Runs the program with the log on its standard output, as a developer would to see what happens. A data folder that
  /// an earlier run left makes a second start.
  [[nodiscard]] Outcome RunTour(const std::string& dataFolder = "data") const {
    return RunProgram(
        {TourProgram(), "--settings", folder / "settings.json", "--data-dir", folder / dataFolder, "--game-server-port",
         std::to_string(gameServer.Port()), "--game-server-ca", gameServerAuthority, "--verbose"},
        folder);
  }

  [[nodiscard]] std::vector<std::string> RoutesAsked() const {
    std::vector<std::string> routes;
    for (const auto& request : web.Requests()) routes.push_back(RouteOf(request).value_or(request.Url));
    return routes;
  }

  /// Not this machine's clock, so that the trusted time shows where it came from.
  static inline const Base::DateTime ServerTime = *Base::DateTime::Parse("2031-05-06T07:08:09Z");

  BackEnds backEnds;
  const LoopbackServer web{[this](const Engine::WebRequest& request) { return backEnds.Answer(request); }};
  RealtimeServer gameServer;
  const std::string gameServerAuthority = gameServer.CertificateAsset(TourAssets());
  NtpServer timeServer;
  const TemporaryFolder folder;
};

TEST_F(TourTest, EveryServiceIsEnabledAndAnswersItsCallOverTheWire) {
  const Outcome tour = RunTour();
  ASSERT_EQ(tour.ExitStatus, 0) << tour.Output;
  const auto lines = Base::Split(tour.Output, '\n');

  EXPECT_THAT(lines, Contains(StartsWith(
                         "Event PlatformSDKInitialized enabled_services=AccountManager;CloudSave;DeviceInfo;"
                         "Identification;Logging;Networking;PlayerConsent;PlayerProfile;Telemetry;Analytics;Singular;"
                         "Leaderboards;Notifications;Adjust;DeepLink;Friends;Configuration;MetagameConnection;Wallet;"
                         "Store;Purchases;Clans;Audience sdk_version=")));
  for (const std::string service :
       {"Account", "Analytics", "Singular", "Adjust", "Leaderboards", "Notifications", "DeepLink", "Friends",
        "Configuration", "MetagameConnection", "Wallet", "Store", "Purchases", "Clans", "Audience", "SafeDateTime"}) {
    EXPECT_THAT(lines, Contains(StartsWith(service + ": ok ("))) << tour.Output;
  }
  EXPECT_THAT(lines, Contains("Analytics: ok (TourStarted logged)"));
  EXPECT_THAT(lines, Contains("Singular: ok (global property set)"));
  EXPECT_THAT(lines, Contains("DeepLink: ok (followed to the invite tour)"));
  EXPECT_THAT(lines, Contains("Configuration: ok (car speed 2)"));
  EXPECT_THAT(lines, Contains("MetagameConnection: ok (Ada is at level 3)"));
  EXPECT_THAT(lines, Contains("Wallet: ok (balance 10 gems 50 coins)"));
  EXPECT_THAT(lines, Contains("Purchases: ok (coins_100 at $0.99)"));
  // What the giver was given, which the purchase's success callback only reads.
  EXPECT_THAT(lines, Contains("Store: ok (pack bought, 100 coins)"));
  EXPECT_THAT(lines, Contains("Store: ok (open orders claimed: 1)"));
  EXPECT_THAT(lines, Contains(StartsWith("SafeDateTime: ok (2031-05-06T07:08:")));

  // What only a device sees on a desktop leaves its trace in the data folder.
  EXPECT_THAT(Base::ReadFile(folder / "data/ScheduledNotifications.json").value_or(""), HasSubstr(R"("channelId")"));
  const std::vector<std::string> routes = {"POST authentication.corvana.invalid/accounts",
                                           "GET leaderboards.corvana.invalid/l/weekly/top/1",
                                           "POST deep-link.corvana.invalid/deeplink",
                                           "GET deep-link.corvana.invalid/deeplink/tour1",
                                           "POST friends.corvana.invalid/api/v1/invites/token",
                                           "GET configuration.corvana.invalid/v1/configurations",
                                           "GET remote-config-staging.corvana.invalid/config",
                                           "GET wallet.corvana.invalid/v1/wallet",
                                           "GET store.corvana.invalid/v1/store-content",
                                           "POST store.corvana.invalid/v1/purchase-intentions",
                                           "PUT store.corvana.invalid/v1/orders/iap/claim",
                                           "GET store.corvana.invalid/v1/orders/pending",
                                           fmt::format("GET {}/clans/search", Clans),
                                           "POST audience-staging.corvana.invalid/api/v1/segments/evaluate"};
  EXPECT_THAT(RoutesAsked(), IsSupersetOf(routes));
  EXPECT_THAT(gameServer.Requests(), Contains(Field(&RealtimeServer::Request::Route, "player.echo")));
  EXPECT_THAT(timeServer.Requests(), Not(IsEmpty()));

  const Outcome again = RunTour();
  EXPECT_EQ(again.ExitStatus, 0) << again.Output;
  EXPECT_THAT(RoutesAsked(), Contains("POST authentication.corvana.invalid/accounts:authenticate"));
}

TEST_F(TourTest, AServiceThatFailsFailsTheTour) {
  struct Case {
    std::string Service;
    std::string Route;
    /// A line of a call that comes after, or none when the tour stops there.
    std::optional<std::string> LaterLine;
  };
  for (const Case& failure : std::vector<Case>{
           {"Wallet", "GET wallet.corvana.invalid/v1/wallet", "Audience: ok ("},
           {"Account", "POST authentication.corvana.invalid/accounts", std::nullopt},
       }) {
    SCOPED_TRACE(failure.Route);
    backEnds.Fail(failure.Route);
    const Outcome tour = RunTour(failure.Service);

    EXPECT_EQ(tour.ExitStatus, 1);
    const auto lines = Base::Split(tour.Output, '\n');
    EXPECT_THAT(lines, Contains(StartsWith(failure.Service + ": FAILED (")));
    if (failure.LaterLine) {
      EXPECT_THAT(lines, Contains(StartsWith(*failure.LaterLine)));
    } else {
      EXPECT_THAT(lines, Not(Contains(HasSubstr(": ok ("))));
    }
  }
}

/// The tour and the game against the loopback servers, each server behind a tap, and every line that they log.
class TokenInClearTest : public ShellTest {
 protected:
  static constexpr std::string_view Token = "secret-token";

  TokenInClearTest() {
    timeServer.AnswerWith(NtpServer::AnswerGiving(*Base::DateTime::Parse("2031-05-06T07:08:09Z")));
    const std::string port = std::to_string(webTap.Port());
    webClient = {.CaFile = web.ClientOptions().CaFile, .ConnectTo = {"::127.0.0.1:" + port}};
    WriteTourSettings(folder / "settings.json", webClient, timeServer);
  }

  void Launch() override { App::Launch(configuration); }

  [[nodiscard]] Outcome RunTour() const {
    return RunProgram(
        {TourProgram(), "--settings", folder / "settings.json", "--data-dir", folder / "tour", "--game-server-port",
         std::to_string(gameTap.Port()), "--game-server-ca", gameServerAuthority, "--verbose"},
        folder);
  }

  /// Starts the game on its own data folder, with the real transport, and waits for its sign-in to be stored.
  [[nodiscard]] bool PlayTheGame() {
    if (application) application->Quit();
    phone.reset();
    Restart(Engine::MakeCurlTransport(webClient));
    phone.emplace();
    Launch();
    const bool signedIn = WaitUntil([this] {
      const auto files = dataFolder.Files();
      return std::ranges::any_of(
          files, [](const std::string& name) { return name.ends_with("platform_account_manager.json"); });
    });
    RunFor(5s);
    application->Quit();
    return signedIn;
  }

  /// Each file of the folder, by its path, with its contents.
  static std::vector<std::pair<std::string, std::string>> FilesOf(const TemporaryFolder& folder) {
    std::vector<std::pair<std::string, std::string>> files;
    for (const std::string& name : folder.Files()) files.emplace_back(name, Base::ReadFile(folder / name).value_or(""));
    return files;
  }

  BackEnds backEnds;
  const LoopbackServer web{[this](const Engine::WebRequest& request) { return backEnds.Answer(request); }};
  const WireTap webTap{web.Port()};
  RealtimeServer gameServer;
  const std::string gameServerAuthority = gameServer.CertificateAsset(TourAssets());
  const WireTap gameTap{gameServer.Port()};
  NtpServer timeServer;
  const TemporaryFolder folder;
  Engine::CurlOptions webClient;
};

TEST_F(TokenInClearTest, TheTokenTravelsOnlyInsideTlsAndRestsOnlySealed) {
  const Outcome first = RunTour();
  ASSERT_EQ(first.ExitStatus, 0) << first.Output;
  const Outcome second = RunTour();
  ASSERT_EQ(second.ExitStatus, 0) << second.Output;
  ASSERT_TRUE(PlayTheGame());

  // The servers had it, so that the search below looks for what was there to find.
  const auto requests = web.Requests();
  EXPECT_TRUE(std::ranges::any_of(requests, [](const Engine::WebRequest& request) {
    return request.Headers.Get("Corvana-Platform-Player-Token") == Token;
  }));
  EXPECT_THAT(gameServer.Handshakes(), Contains(HasSubstr(Token)));

  std::vector<std::pair<std::string, std::string>> places = {
      {"the wire to the web servers", webTap.Bytes()},
      {"the wire to the game server", gameTap.Bytes()},
      {"the tour's log", first.Output + second.Output},
  };
  std::string gameLog;
  for (auto lines : {console.TakeLines(), console.TakeWarnings(), console.TakeErrors()}) {
    for (const std::string& line : lines) gameLog += line + "\n";
  }
  places.emplace_back("the game's log", gameLog);
  std::size_t sealedAccounts = 0;
  for (const TemporaryFolder* data : {&folder, static_cast<const TemporaryFolder*>(&dataFolder)}) {
    for (auto& [name, contents] : FilesOf(*data)) {
      if (name.ends_with("platform_account_manager.json") && contents.find("keystore:v1:") != std::string::npos) {
        ++sealedAccounts;
      }
      places.emplace_back(name, std::move(contents));
    }
  }
  EXPECT_EQ(sealedAccounts, 2);
  for (const auto& [place, contents] : places) {
    EXPECT_THAT(contents, Not(HasSubstr(Token))) << place;
  }
}

}  // namespace
}  // namespace Testing
