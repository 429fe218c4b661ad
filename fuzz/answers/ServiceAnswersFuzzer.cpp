// The services' answers, as the HTTP client decodes them and each service's handler then reads them. The first line
// names the request, and the rest is the body of its 200 answer.

#include <functional>
#include <map>

#include "Runtime/Core/Logging/SilentLogger.h"
#include "Runtime/Services/Audience/AudiencesClient.h"
#include "Runtime/Services/Clans/Handlers/ClansHandler.h"
#include "Runtime/Services/Configuration/ConfigurationManager.h"
#include "Runtime/Services/DeepLink/DeepLinkApi.h"
#include "Runtime/Services/Friends/FriendsAPI.h"
#include "Runtime/Services/Leaderboards/TollaroApi.h"
#include "Runtime/Services/Store/Encoders/StoreEncoder.h"
#include "Runtime/Services/Store/Handlers/StoreConfigurationHandler.h"
#include "Runtime/Services/Store/Handlers/StoreHandler.h"
#include "Runtime/Services/Wallet/Handlers/WalletHandler.h"
#include "device/Phone.h"
#include "fuzz/support/Fuzzing.h"
#include "fuzz/support/sdk/Core.h"

namespace {

using namespace Corvana::Platform;

/// The edge: every request is answered at once, with a 200 and the body.
class Answering final : public IPlatformNetworking {
 public:
  // Set by the entry point before a request runs, and handed to every call that the request sends,
  // so a request of two calls gets the same text twice.
  std::string Body;

  // The callback runs inside the send, before it returns, so a handler meets its answer while it
  // is still sending. The request is dropped: neither its route nor its content changes what comes
  // back, and a failed status never occurs here.
  void SendRawRequest(NetworkRequest, RawCallback callback) override { callback({.RawData = Body, .StatusCode = 200}); }
};

/// Metadata of a leaderboard entry, as an app maps it.
struct Card {
  static constexpr std::string_view TypeName = "Card";
  std::string Name;
  int Level = 0;

  // The keys are lower case, unlike the members: a body's "level" goes to Level.
  static constexpr auto Fields = std::tuple{Base::Key{"name", &Card::Name}, Base::Key{"level", &Card::Level}};
};

/// A configuration scope, as an app maps it.
struct Tuning {
  std::vector<int> Speeds;
  std::optional<std::string> Title;

  static constexpr auto Fields = std::tuple{Base::Key{"speeds", &Tuning::Speeds}, Base::Key{"title", &Tuning::Title}};
};

// One engine, phone and set of handlers, shared by all inputs. Members are built in the order they
// are declared, and that order matters: Identification needs the data folder of Engine, the
// handlers need Network, and Configuration comes last because its initializer calls
// NewConfiguration, which reads Network, Identification and DeviceInfo.
struct Machine {
  Fuzzing::Headless Engine;
  Device::Phone Phone;
  std::shared_ptr<Answering> Network = std::make_shared<Answering>();
  std::shared_ptr<PlatformIdentification> Identification = Fuzzing::NewIdentification(Engine.DataFolder.Path());
  std::shared_ptr<PlatformDeviceInfo> DeviceInfo = Fuzzing::NewDeviceInfo();

  Wallet::WalletHandler Wallet{Network};
  Store::StoreHandler Store{Network, std::make_shared<Store::StoreEncoder>(),
                            std::make_shared<Store::ServiceRouteProvider>()};
  Store::StoreConfigurationHandler StoreViews{Network, std::make_shared<Store::StoreEncoder>()};
  std::shared_ptr<Clans::Handlers::ClansHandler> Clans = std::make_shared<Clans::Handlers::ClansHandler>(Network);
  DeepLink::DeepLinkApi Links{Network};
  // The host is a placeholder; the client is given Network, which answers in its place.
  Audience::AudiencesClient Audiences{7, "player", "https://audiences.example.invalid", "token", Network};
  Leaderboards::TollaroApi Leaderboards{Network, Authenticated()};
  Friends::FriendsInviteAPI Friends{Network, Authenticated()};
  std::shared_ptr<Configuration::ConfigurationManager> Configuration = NewConfiguration();

  // A task that has already completed with true. The clients that take one have no sign-in to wait
  // for, as none takes place in this harness.
  [[nodiscard]] static Engine::Task<bool> Authenticated() {
    const Engine::CompletionSource<bool> source;
    source.TrySetResult(true);
    return source.GetTask();
  }

  // Runs first as the initializer of Configuration, then again for each "configuration" request.
  // It may read only members declared before Configuration, as the later ones would not exist yet
  // on the first run.
  [[nodiscard]] std::shared_ptr<Configuration::ConfigurationManager> NewConfiguration() const {
    auto configuration = std::make_shared<Configuration::ConfigurationManager>();
    configuration->Initialize(ConfigurationOptions({}, std::nullopt, true), Network, Identification, DeviceInfo,
                              PlatformEnvironment::Development, OrSilent(nullptr));
    return configuration;
  }
};

/// Reads whatever a callback is handed, as an app would.
template <class... Values>
Callback<Values...> Use() {
  // The same empty callback serves for success and for error, so a body that is refused passes
  // just as one that is decoded.
  return [](const Values&...) {};
}

// Drives the engine until the task is done, for the calls that return a task instead of taking
// callbacks.
template <class T>
void Await(Machine& machine, const Engine::Task<T>& task) {
  // Completion is checked before each round, so a task that is done at once runs no frame, and one
  // that completes in the second round skips the third.
  for (int frame = 0; frame < 3 && !task.IsCompleted(); ++frame) machine.Engine.RunFrames();
  // The network answered during the send, so a task still open after three rounds is not slow:
  // something on its way to completion got stuck, and that counts as a failure.
  if (!task.IsCompleted()) Fuzzing::FailHarness("An answered request did not complete.");
  std::ignore = task.Result();
}

using Request = std::function<void(Machine&)>;

// Maps the first line of an input to the call it makes. The table is built on the first use and
// then kept, and its keys can be views because they point at string literals. Inputs find their
// request by these names, so after a renaming the inputs saved under the old name do nothing.
const std::map<std::string_view, Request>& Requests() {
  using namespace Clans;
  static const std::map<std::string_view, Request> requests{
      {"wallet initialize",
       [](Machine& m) { m.Wallet.Initialize(Use<Wallet::Models::WalletInitializationData>(), Use<Error>()); }},
      {"wallet balance",
       [](Machine& m) { m.Wallet.GetWalletBalance(Use<Wallet::Models::WalletBalance>(), Use<Error>()); }},
      {"wallet rates",
       [](Machine& m) {
         m.Wallet.GetConversionRates(Use<std::vector<Wallet::Models::WalletConversionDefinition>>(), Use<Error>());
       }},
      {"wallet convert",
       [](Machine& m) {
         m.Wallet.ConvertFunds("gems", "coins", 3, "shop", Use<Wallet::Models::WalletBalance>(), Use<Error>());
       }},
      {"wallet deduct",
       [](Machine& m) {
         // The amounts shape only the request; the balance that comes back is whatever the body
         // says.
         m.Wallet.DeductFunds({.TransactionLocation = "shop", .Currencies = {{"coins", 40}, {"gems", 2}}},
                              Use<Wallet::Models::WalletBalance>(), Use<Error>());
       }},
      {"store content",
       [](Machine& m) { m.Store.RequestStoreContent(Use<Store::Models::StoreContent>(), Use<Error>()); }},
      {"store orders", [](Machine& m) { m.Store.RequestPendingOrders(Use<Store::PendingOrders>(), Use<Error>()); }},
      {"store catalogue",
       [](Machine& m) { m.StoreViews.RequestStoreContent(Use<Store::StoreContent>(), Use<Error>()); }},
      {"store sections",
       [](Machine& m) { m.StoreViews.RequestStoreSections(Use<std::vector<Store::Section>>(), Use<Error>()); }},
      {"store subscriptions",
       [](Machine& m) {
         m.StoreViews.RequestStoreSubscriptions(Use<std::vector<Store::Subscription>>(), Use<Error>());
       }},
      {"store refunds",
       [](Machine& m) { m.StoreViews.RequestStoreRefundConversion(Use<Store::RefundConversion>(), Use<Error>()); }},
      {"clans initialize",
       [](Machine& m) { m.Clans->Initialize("g", "p", Use<API::Models::Player>(), Use<ClanError>()); }},
      {"clans player",
       [](Machine& m) { m.Clans->RetrievePlayer("g", "p", Use<API::Models::Player>(), Use<ClanError>()); }},
      {"clans clan", [](Machine& m) { m.Clans->GetClanById("g", "c", Use<Clan>(), Use<ClanError>()); }},
      {"clans search",
       [](Machine& m) {
         // The limit does not bind the answer: a body may list more than five clans, and the
         // handler has to read them all the same.
         m.Clans->SearchClans("g", {.Name = "owls", .Limit = 5}, Use<std::vector<Entities::ClanSummary>>(),
                              Use<ClanError>());
       }},
      {"clans join", [](Machine& m) { m.Clans->JoinClan("g", "p", "c", {}, {}, Use<bool>(), Use<ClanError>()); }},
      {"clans leave", [](Machine& m) { m.Clans->LeaveClan("g", "p", "c", Use<bool>(), Use<ClanError>()); }},
      {"clans requests",
       [](Machine& m) {
         // Both calls get the same body, so one input tries the clan's list and the player's list.
         m.Clans->GetClanMembershipRequests("g", "c", Use<std::vector<Entities::ClanMembershipRequest>>(),
                                            Use<ClanError>());
         m.Clans->GetPlayerMembershipRequests("g", "p", Use<std::vector<Entities::ClanMembershipRequest>>(),
                                              Use<ClanError>());
       }},
      {"deeplink get", [](Machine& m) { Await(m, m.Links.GetDeepLink("abc")); }},
      {"deeplink create", [](Machine& m) { Await(m, m.Links.CreateDeepLink({.Domain = "links.example.com"})); }},
      {"deeplink install", [](Machine& m) { Await(m, m.Links.CreateInstallEvent({})); }},
      {"audiences", [](Machine& m) { Await(m, m.Audiences.Evaluate(Audience::Attributes{{"level", 3}})); }},
      {"leaderboards top",
       [](Machine& m) {
         Await(m, m.Leaderboards.GetTopNMembers("weekly", 10, Leaderboards::MetadataType::Of<Card>()));
       }},
      {"leaderboards member",
       [](Machine& m) {
         Await(m, m.Leaderboards.GetMemberScoreAndRank("weekly", "p", Leaderboards::MetadataType::Of<Card>()));
       }},
      {"friends create", [](Machine& m) { Await(m, m.Friends.CreateToken()); }},
      {"friends claim", [](Machine& m) { Await(m, m.Friends.ClaimToken("token")); }},
      {"configuration",
       [](Machine& m) {
         // A new manager for each input, so that the reads below do not find what the manager of
         // an earlier input held in memory.
         m.Configuration = m.NewConfiguration();
         m.Configuration->FetchFromRemote<Tuning>(Use<Result<std::shared_ptr<Tuning>>>(), "tuning");
         std::ignore = m.Configuration->Get<Tuning>(nullptr, "tuning");
         // The same scope read as another type: a body written for the speeds and title of Tuning
         // is now asked for the name and level of Card.
         std::ignore = m.Configuration->Get<Card>(nullptr, "tuning");
       }},
  };
  return requests;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Built on the first input and kept for the whole process, which saves the set-up on every run.
  // What the handlers remember therefore passes from one input to the next.
  static Machine machine;
  // The input "wallet balance", a line break and "{}" gives the name "wallet balance" and the body
  // "{}".
  const auto [name, body] = Fuzzing::SelectByFirstLine(Fuzzing::TextOf(data, size));
  const auto request = Requests().find(name);
  // An unknown name ends the run before the body is used.
  if (request == Requests().end()) return 0;
  // The body must be in place before the request starts, as the answer is given during the send.
  machine.Network->Body = body;
  request->second(machine);
  // Work that a callback put off to a later frame runs here, within the input that caused it.
  machine.Engine.RunFrames();
  return 0;
}
