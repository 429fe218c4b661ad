/*
 * Checks the remote configuration at two levels. RemoteConfigTest creates the service over a
 * download function that only records queries, and the test calls the kept callbacks itself, which
 * gives it control over order and repetition. RemoteConfigServiceTest builds the service through
 * the SDK and lets its requests reach a scripted back end or a loopback server. Both fixtures note
 * the service's events as words in a list that Events empties, and let time pass by running one
 * long frame while the application is paused. The stored document is the state that outlives a
 * restart.
 */
#include <nlohmann/json.hpp>

#include "API/ABTest/IABTest.h"
#include "API/RemoteConfig/IRemoteConfig.h"
#include "Runtime/Core/Identification/IPlatformIdentificationInternal.h"
#include "Runtime/Services/RemoteConfig/RemoteConfig.h"
#include "Runtime/Services/RemoteConfig/RemoteConfigEngineListener.h"
#include "base/Base64.h"
#include "base/Json.h"
#include "engine/storage/StoredSettings.h"
#include "engine/web/CurlTransport.h"
#include "engine/web/Url.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/base/OutsideText.h"
#include "tests/support/sdk/SdkTest.h"

namespace Testing {
namespace {

using namespace Corvana::Platform;
using namespace testing;
using RemoteConfig::IRemoteConfig;
using RemoteConfig::RemoteConfigEngineListener;
using Service = RemoteConfig::RemoteConfig;

struct Point {
  int X = 0;
  int Y = 0;

  static constexpr auto Fields = std::tuple{Base::Key{"x", &Point::X}, Base::Key{"y", &Point::Y}};
};

// Shares no field with Point, so that one key can be read as two different types.
struct Label {
  std::string Text;

  static constexpr auto Fields = std::tuple{Base::Key{"text", &Label::Text}};
};

/// Each value of the query as "name=value", in order.
std::vector<std::string> Pairs(const NameValueCollection& query) {
  std::vector<std::string> pairs;
  // A name with several values gives one entry per value, side by side, so a second fiu shows up
  // right after the first.
  for (const auto& [name, values] : query.Entries()) {
    for (const std::string& value : values) pairs.push_back(name + '=' + value);
  }
  return pairs;
}

/// Notes the service's events, as words.
std::vector<Base::Subscription> NoteEvents(IRemoteConfig& service, std::vector<std::string>& events) {
  // The notes hold the list by reference, so it must outlive the subscriptions returned here.
  const auto note = [&events](std::string event) { return [&events, event] { events.push_back(event); }; };
  std::vector<Base::Subscription> subscriptions;
  subscriptions.push_back(service.DownloadStarted(note("started")));
  subscriptions.push_back(service.DownloadFinished(note("finished")));
  subscriptions.push_back(
      service.DownloadFailed([&events](const std::string& text) { events.push_back("failed " + text); }));
  subscriptions.push_back(service.ConfigChanged(note("changed")));
  subscriptions.push_back(service.ConfigUnchanged(note("unchanged")));
  return subscriptions;
}

/// Remote configuration over a download function that the test answers.
class RemoteConfigTest : public SdkTest {
 protected:
  // Answer takes whether the download succeeded, and then the document or the error text. A test
  // may call it late, twice or not at all.
  struct Download {
    NameValueCollection Query;
    std::function<void(bool, const std::string&)> Answer;
  };

  static constexpr auto StoredKey = "RemoteConfig.CacheData.Development";

  /// Builds the SDK and the service, and runs the frame in which the service starts its first download.
  void Open() {
    // The SDK is built without a remote configuration of its own, so the service made by Create is
    // the first one.
    Start(NewBuilder().WithPlayer(AccountId).WithAnalytics("app"));
    remoteConfig = Create();
    RunFrames(2);
  }

  std::shared_ptr<Service> Create() {
    // Nothing is answered here: the query and the callback are kept until the test answers.
    // Services from later calls of Create use the same list, so an index counts downloads across
    // services.
    const auto download = [this](
                              const std::string& /*url*/, const std::string& /*path*/, const std::string& /*login*/,
                              const std::string& /*password*/, std::function<void(bool, const std::string&)> callback,
                              const NameValueCollection& query) { downloads.push_back({query, std::move(callback)}); };
    auto service = Service::Create({.Options = CorvanaPlatformOptions{.Environment = PlatformEnvironment::Development}},
                                   Services().DeviceInfo, Services().Identification, download);
    // Appended and not assigned, so the events of a second service land in the same list as those
    // of the first.
    std::ranges::move(NoteEvents(*service, events), std::back_inserter(subscriptions));
    return service;
  }

  /// The events since the last time.
  std::vector<std::string> Events() { return std::exchange(events, {}); }

  /// Pauses the application for that long, and resumes it.
  void PauseFor(Engine::Seconds duration) {
    // The long frame runs while the application is paused, and it is the resume after it that may
    // start a download.
    application->SetPaused(true);
    application->RunFrame(duration);
    application->SetPaused(false);
  }

  [[nodiscard]] static std::optional<std::string> StoredDocument() {
    return Engine::StoredSettings::Current().GetText(StoredKey);
  }

  std::vector<Download> downloads;
  std::shared_ptr<Service> remoteConfig;
  // Declared before subscriptions, so it is destroyed after them and no note writes into a dead
  // list.
  std::vector<std::string> events;
  std::vector<Base::Subscription> subscriptions;
};

TEST_F(RemoteConfigTest, AnswersChangeTheStoredDocumentAndTellTheDevice) {
  Open();
  ASSERT_EQ(downloads.size(), 1);
  EXPECT_THAT(Events(), ElementsAre("started"));

  downloads[0].Answer(true, R"({"a":{"x":1}})");
  EXPECT_THAT(Events(), ElementsAre("changed", "finished"));
  EXPECT_EQ(StoredDocument(), R"({"a":{"x":1}})");

  // The same document counts as unchanged, and without a download there is no finished event.
  remoteConfig->UpdateLocalConfig(R"({"a":{"x":1}})");
  EXPECT_THAT(Events(), ElementsAre("unchanged"));

  // One second more than the eleven minutes after which a resume downloads again.
  PauseFor(661s);
  ASSERT_EQ(downloads.size(), 2);
  downloads[1].Answer(false, "refused");
  // A download is answered once: this second answer brings neither an event nor a change to the
  // document.
  downloads[1].Answer(true, "twice");
  EXPECT_THAT(Events(), ElementsAre("started", "failed refused"));
  EXPECT_EQ(StoredDocument(), R"({"a":{"x":1}})");
  EXPECT_THAT(phone->RemoteConfig->Documents.Get(), ElementsAre(R"({"a":{"x":1}})"));
}

TEST_F(RemoteConfigTest, ADownloadUnderWayDropsAnotherAndForceUpdateRestartsIt) {
  Open();
  remoteConfig->UpdateLocalConfig(R"({"a":{"x":1}})");
  Events();
  // The first download has not been answered yet, so even a resume after 700 seconds starts no
  // other.
  PauseFor(700s);
  EXPECT_EQ(downloads.size(), 1);

  const auto parameters = std::make_shared<NameValueCollection>(NameValueCollection{{"abt[s]", "1"}});
  remoteConfig->AddCustomParameters(parameters);
  // Empties the stored document at once, but the new download has to wait until the running one
  // comes back. That answer only clears the way: its x of 2 is dropped without a finished event.
  remoteConfig->ForceUpdate();
  EXPECT_EQ(StoredDocument(), "");
  EXPECT_EQ(downloads.size(), 1);
  EXPECT_THAT(Events(), IsEmpty());

  // Added after ForceUpdate and still sent, because the query is put together when the download
  // starts, from the collection that the test and the service share.
  parameters->Add("abt[t]", "3");
  downloads[0].Answer(true, R"({"a":{"x":2}})");
  ASSERT_EQ(downloads.size(), 2);
  EXPECT_THAT(Events(), ElementsAre("started"));
  EXPECT_THAT(Pairs(downloads[1].Query), IsSupersetOf({"abt[s]=1", "abt[t]=3"}));

  // Equal to the document before ForceUpdate, yet reported as changed, since the stored one was
  // emptied in between.
  downloads[1].Answer(true, R"({"a":{"x":1}})");
  EXPECT_THAT(Events(), ElementsAre("changed", "finished"));
  EXPECT_EQ(remoteConfig->Get<Point>("a")->X, 1);
}

TEST_F(RemoteConfigTest, ResumingDownloadsAgainOnlyAfterElevenMinutesOfRealTime) {
  Open();
  downloads[0].Answer(true, "{}");
  PauseFor(600s);
  EXPECT_EQ(downloads.size(), 1);
  // The resume after 600 seconds downloaded nothing and did not reset the count either: 600 and 61
  // make 661 seconds, past the limit of 660.
  PauseFor(61s);
  EXPECT_EQ(downloads.size(), 2);
}

TEST_F(RemoteConfigTest, ReadersShareOneObjectPerKeyUntilTheDocumentChanges) {
  Open();
  EXPECT_EQ(remoteConfig->Get<Point>("a")->X, 0);
  // Before a document arrives nothing is remembered: a fallback goes to the caller who passed it,
  // and the next reader without one gets a different object.
  const auto fallback = std::make_shared<Point>(Point{.X = 9});
  EXPECT_EQ(remoteConfig->Get<Point>("a", fallback), fallback);
  EXPECT_NE(remoteConfig->Get<Point>("a"), fallback);

  downloads[0].Answer(true, R"({"a":{"x":1},"s":"{\"x\":5}","blank":" ","list":[1],"n":null})");
  const auto a = remoteConfig->Get<Point>("a");
  EXPECT_EQ(a->X, 1);
  EXPECT_EQ(remoteConfig->Get<Point>("a"), a);
  // The value is a string that itself holds JSON, and it is read as if the object stood there.
  EXPECT_EQ(remoteConfig->Get<Point>("s")->X, 5);
  EXPECT_EQ(remoteConfig->Get<Point>("missing", fallback), fallback);
  // Once there is a document, the fallback is kept for its key, so a reader that passes none gets
  // the same object.
  EXPECT_EQ(remoteConfig->Get<Point>("missing"), fallback);
  EXPECT_EQ(remoteConfig->Get<Point>("blank", fallback), fallback);
  EXPECT_THAT(console.TakeErrors(), IsEmpty());

  // A value of the wrong kind is logged at the first read. The second read gets the kept fallback
  // without another error, so each key gives one line.
  for (const std::string key : {"list", "n"}) {
    EXPECT_EQ(remoteConfig->Get<Point>(key, fallback), fallback);
    EXPECT_EQ(remoteConfig->Get<Point>(key), fallback);
    EXPECT_THAT(console.TakeErrors(),
                ElementsAre(StartsWith("[RemoteConfig] Could not deserialize server response. Error=")));
  }
  // The Point kept for this key must not be handed out as a Label. The other type is read from the
  // document anew, and its text is empty because the entry has no such field.
  EXPECT_EQ(remoteConfig->Get<Label>("a")->Text, "");

  remoteConfig->UpdateLocalConfig(R"({"a":{"x":3}})");
  // A new document gives new objects, while one that a reader still holds keeps its old values.
  EXPECT_NE(remoteConfig->Get<Point>("a"), a);
  EXPECT_EQ(remoteConfig->Get<Point>("a")->X, 3);
  EXPECT_EQ(a->X, 1);

  // Valid JSON but no object, so there is no key to look up.
  remoteConfig->UpdateLocalConfig("[1]");
  EXPECT_EQ(remoteConfig->Get<Point>("a", fallback), fallback);
  EXPECT_THAT(console.TakeErrors(), SizeIs(1));
}

TEST_F(RemoteConfigTest, AKeyPathOfTheDocumentReachesTheLogOnALineOfOurs) {
  Open();
  for (const auto& text : OutsideTexts()) {
    // Puts the outside text into a key whose value is no number, so that the error names a path
    // containing that text.
    remoteConfig->UpdateLocalConfig(Base::JsonText({{"counts", {{text, "many"}}}}));
    const auto fallback = std::make_shared<std::map<std::string, int>>();
    EXPECT_EQ(remoteConfig->Get("counts", fallback), fallback);
    const auto errors = console.TakeErrors();
    ExpectLinesOfOurs(errors);
    EXPECT_THAT(errors, ElementsAre(StartsWith("[RemoteConfig] Could not deserialize server response. Error=")));
  }
}

TEST_F(RemoteConfigTest, TheQueryTellsTheDeviceAndPlayerThenEveryCollectionAdded) {
  phone->Facts->Set({.Model = "Pixel",
                     .SystemVersion = "14",
                     .CountryCode = "PT",
                     .LanguageCode = "pt",
                     .BuildNumber = "0",
                     .AdId = "ad-1"});
  Open();
  const IPlatformIdentification& identification = platform->Identification();
  const auto first = std::make_shared<NameValueCollection>(NameValueCollection{{"abt[t]", "3"}});
  const auto second = std::make_shared<NameValueCollection>(NameValueCollection{{"abt[t]", "3"}});
  // Collections count by identity: first is added twice and sent once, while second has equal
  // content and is sent as well. An empty collection and a null one add nothing.
  for (const auto& parameters : {first, second, first}) remoteConfig->AddCustomParameters(parameters);
  remoteConfig->AddCustomParameters(std::make_shared<NameValueCollection>());
  remoteConfig->AddCustomParameters(nullptr);
  // Names ignore case, so the 4 joins the abt[t] of the same collection. The added fiu follows the
  // built-in value instead of replacing it.
  first->Add("ABT[T]", "4");
  first->Add("fiu", "custom");

  EXPECT_THAT(Pairs(remoteConfig->GetQueryParameters()),
              ElementsAre("region=PT", "language=pt", "os_v=14", "device_type=Pixel", "adid=ad-1",
                          "activation_date=2024-03-05", "fiu=" + identification.DeviceId(), "fiu=custom",
                          "fresh_install=True", "platform=android", "lib_v=" + identification.PlatformVersion(),
                          "game_v=1.2.3", "bundle_id=com.example.test", "build_n=1", "player_id=" + AccountId,
                          "project_id=p1", "project_environment=development", "abt[t]=3", "abt[t]=4", "abt[t]=3"));
  // The first download went out before any collection was added, so it has the 20 pairs above
  // without fiu=custom and the three abt[t] values.
  EXPECT_EQ(Pairs(downloads.at(0).Query).size(), 16);
}

TEST_F(RemoteConfigTest, OneListenerServesItsObserverUntilItIsDisposed) {
  Open();
  // The first service still has the listener, so creating a second one gives a warning, and the
  // second starts no download of its own.
  const auto second = Create();
  EXPECT_THAT(console.TakeWarnings(), Contains("A RemoteConfig Listener has already been created"));
  RunFrames(2);
  EXPECT_EQ(downloads.size(), 1);

  // Hands the listener over. The first service is still waiting for its answer, so another
  // download can only come from the new observer.
  RemoteConfigEngineListener::SetObserver(second);
  PauseFor(661s);
  EXPECT_EQ(downloads.size(), 2);

  // Disposing the first service removes the listener although it now serves the second, so a later
  // resume reaches neither of them.
  remoteConfig->Dispose();
  EXPECT_EQ(Find("RemoteConfigEngineListener"), nullptr);
  PauseFor(1000s);
  EXPECT_EQ(downloads.size(), 2);

  // Answers still come, also to a service that nobody holds any more.
  Events();
  remoteConfig.reset();
  platform.reset();
  downloads[0].Answer(true, R"({"a":{}})");
  downloads[1].Answer(true, "{}");
  EXPECT_THAT(Events(), ElementsAre("changed", "finished", "changed", "finished"));
  EXPECT_EQ(StoredDocument(), "{}");
}

TEST_F(RemoteConfigTest, AListenerLeftByADroppedServiceServesTheNextOne) {
  Open();
  downloads[0].Answer(true, "{}");
  downloads.clear();
  // Dropped without Dispose, so its listener stays behind. The next service takes it over without
  // a warning, and the resume starts one download.
  remoteConfig.reset();
  remoteConfig = Create();
  EXPECT_THAT(console.TakeWarnings(), Not(Contains("A RemoteConfig Listener has already been created")));
  PauseFor(661s);
  EXPECT_EQ(downloads.size(), 1);
}

constexpr auto StagingRoute = "GET remote-config-staging.corvana.invalid/config";

/// The query of a request, each pair as it went on the wire.
std::vector<std::string> QueryOf(const Engine::WebRequest& request) {
  const std::string query = Engine::Url::Parse(request.Url).value().Query;
  const auto pairs = Base::Split(query, '&');
  return {pairs.begin(), pairs.end()};
}

/// Remote configuration as the builder makes it, over the scripted back end.
class RemoteConfigServiceTest : public SdkTest {
 protected:
  /// Builds the SDK, and lets the service download.
  void Open(PlatformEnvironment environment = PlatformEnvironment::Development) {
    platform = Builder({.ProjectId = "p1", .Environment = environment})
                   .WithPlayer(AccountId)
                   .WithAnalytics("app")
                   .WithRemoteConfig()
                   .WithABTest()
                   .Build();
    // Early enough to hear the started event, because the service begins its download in a later
    // frame and not during Build.
    subscriptions = NoteEvents(Remote(), events);
    Settle();
  }

  IRemoteConfig& Remote() const { return *Services().RemoteConfig; }

  /// The events since the last time.
  std::vector<std::string> Events() { return std::exchange(events, {}); }

  void PauseFor(Engine::Seconds duration) {
    application->SetPaused(true);
    application->RunFrame(duration);
    application->SetPaused(false);
    Settle();
  }

  std::vector<std::string> events;
  std::vector<Base::Subscription> subscriptions;
};

TEST_F(RemoteConfigServiceTest, ADownloadReachesTheReadsTheDeviceAndTheTestsAndOutlastsARestart) {
  const std::string document = R"({"level":{"x":4},"JyvABTests":{"tests":[{"name":"t","group":"A","version":3}]}})";
  backEnd.On(StagingRoute, Http(200, document));
  Open();
  EXPECT_THAT(Events(), ElementsAre("started", "changed", "finished"));
  const Engine::WebRequest request = backEnd.RequestsTo(StagingRoute).at(0);
  EXPECT_THAT(QueryOf(request), IsSupersetOf(std::vector<std::string>{"platform=android", "player_id=" + AccountId,
                                                                      "project_environment=development"}));
  EXPECT_EQ(request.Headers.Get("Authorization"), std::nullopt);

  for (const bool isRestarted : {false, true}) {
    SCOPED_TRACE(isRestarted ? "after a restart without a network" : "downloaded");
    if (isRestarted) {
      Restart();
      backEnd.On(StagingRoute, Offline());
      Open();
      // The offline answer brings no error text, so only the word and its blank are left.
      EXPECT_THAT(Events(), ElementsAre("started", "failed "));
      // At this start the stored document already names test t with version 3, so the query
      // carries it. The brackets are percent-encoded, as QueryOf does not decode.
      EXPECT_THAT(QueryOf(backEnd.RequestsTo(StagingRoute).back()), Contains("abt%5Bt%5D=3"));
    }
    EXPECT_EQ(Remote().Get<Point>("level")->X, 4);
    EXPECT_THAT(phone->RemoteConfig->Documents.Get(), ElementsAre(document));
    EXPECT_THAT(phone->RemoteConfig->Contexts.Get(), SizeIs(1));
    EXPECT_THAT(Services().ABTest->GetTests(), ElementsAre(ABTestTest{.Name = "t", .Group = "A", .Version = 3}));
  }
}

TEST_F(RemoteConfigServiceTest, EachEnvironmentSignsInWhereItBelongs) {
  settings = settings.OverriddenBy(
      R"({"RemoteConfigUser": "reader", "RemoteConfigProductionPassword": "Production1", "RemoteConfigStagingPassword": "staging1"})");
  // Alpha goes with production: it uses the same host and password, and only its stored document
  // has a key of its own.
  const std::vector<std::tuple<PlatformEnvironment, std::string, std::string>> cases{
      {PlatformEnvironment::Staging, "remote-config-staging.corvana.invalid", "reader:staging1"},
      {PlatformEnvironment::Alpha, "remote-config.corvana.invalid", "reader:Production1"},
      {PlatformEnvironment::Production, "remote-config.corvana.invalid", "reader:Production1"},
  };
  for (const auto& [environment, host, credential] : cases) {
    SCOPED_TRACE(host + " " + Base::EnumName(environment));
    Restart();
    backEnd.On("GET " + host + "/config", Http(200, "{}"));
    Open(environment);
    const auto requests = backEnd.RequestsTo("GET " + host + "/config");
    ASSERT_THAT(requests, Not(IsEmpty()));
    EXPECT_EQ(requests.back().Headers.Get("Authorization"), "Basic " + Base::ToBase64(credential));
    EXPECT_EQ(Engine::StoredSettings::Current().GetText("RemoteConfig.CacheData." + Base::EnumName(environment)), "{}");
  }
  // The passwords are sent in a header, and must not show up in the log in plain form.
  for (const auto& line : console.TakeLines())
    EXPECT_THAT(line, Not(AnyOf(HasSubstr("Production1"), HasSubstr("staging1"))));
}

TEST_F(RemoteConfigServiceTest, EveryAnswerButASuccessLeavesTheDocument) {
  backEnd.On(StagingRoute, Http(200, R"({"a":{}})"));
  Open();
  Events();
  // The cases build on each other, since the document of one row stays for the next. The page with
  // status 200 is stored although it is no JSON. The last answer, eight characters and 1 MiB of
  // blanks, is too long and leaves that page in place.
  const std::vector<std::tuple<Engine::WebResponse, std::vector<std::string>, std::string>> cases{
      {Http(304), {"started", "unchanged", "finished"}, R"({"a":{}})"},
      {Http(500, "oops"), {"started", "failed oops"}, R"({"a":{}})"},
      {Http(404), {"started", "failed "}, R"({"a":{}})"},
      {Offline(), {"started", "failed "}, R"({"a":{}})"},
      {Http(200, "<html>"), {"started", "changed", "finished"}, "<html>"},
      {Http(200, R"({"a":{}})" + std::string(std::size_t{1} << 20, ' ')), {"started", "failed "}, "<html>"},
  };
  for (const auto& [answer, told, document] : cases) {
    SCOPED_TRACE(answer);
    backEnd.On(StagingRoute, answer);
    PauseFor(661s);
    EXPECT_EQ(Events(), told);
    EXPECT_EQ(Engine::StoredSettings::Current().GetText("RemoteConfig.CacheData.Development"), document);
  }
  // The device was told only of the two answers that changed the document.
  EXPECT_THAT(phone->RemoteConfig->Documents.Get(), ElementsAre(R"({"a":{}})", "<html>"));
}

TEST_F(RemoteConfigServiceTest, OverHttpsADocumentCutOffIsAFailedDownload) {
  // Atomic because the server's handler reads it while the test changes it.
  std::atomic<bool> isWhole = false;
  const LoopbackServer server([&isWhole](const Engine::WebRequest& request) {
    // Whatever is no configuration download gets the account answer, so that only the document is
    // cut off.
    if (request.Url.find("/config?") == std::string::npos) return AccountAnswer(AccountId, Token);
    const auto answer = Http(200, R"({"level":{"x":4}})");
    return isWhole ? answer : LoopbackServer::CutOff(answer, 5);
  });
  Restart(Engine::MakeCurlTransport(server.ClientOptions()));
  Open();
  // The answers come over real connections, so the test waits for the number of events it expects
  // before it compares them.
  ASSERT_TRUE(WaitUntil([this] { return events.size() == 2; }));
  EXPECT_THAT(Events(), ElementsAre("started", "failed "));
  // The part that did arrive must not be stored.
  EXPECT_EQ(Engine::StoredSettings::Current().GetText("RemoteConfig.CacheData.Development"), std::nullopt);

  isWhole = true;
  // No download is running, so a new one starts without waiting for eleven minutes and a resume.
  Remote().ForceUpdate();
  ASSERT_TRUE(WaitUntil([this] { return events.size() == 3; }));
  EXPECT_THAT(Events(), ElementsAre("started", "changed", "finished"));
  EXPECT_EQ(Remote().Get<Point>("level")->X, 4);
}

TEST_F(RemoteConfigServiceTest, AnUnreachableHostFailsTheDownloadAndTheTrackingIsStillSentThere) {
  settings = settings.OverriddenBy(
      R"({"RemoteConfigStagingHost": "no-such-host.invalid", "ExperimentsHost": "no-such-host.invalid"})");
  Restart();
  Open();
  EXPECT_THAT(Events(), ElementsAre("started", "failed "));

  // Sets a document without a download, so the experiment in it becomes known although the
  // configuration could not be fetched. Its tracking must go out exactly once.
  Remote().UpdateLocalConfig(R"({"JyvABTests":{"tests":[{"name":"t","version":1,"isDorktExperiment":true}]},)"
                             R"("DorKTTracking":{"trackingValue":"player-7"}})");
  EXPECT_THAT(Events(), ElementsAre("changed"));
  RunFrames();
  EXPECT_THAT(backEnd.RequestsTo("POST no-such-host.invalid/api/v1/experiments/trackings"), SizeIs(1));
  EXPECT_THAT(Services().ABTest->GetTests(), SizeIs(1));
}

TEST_F(RemoteConfigServiceTest, AnAnswerAfterDisposalOrDropStillStoresTheDocument) {
  backEnd.On(StagingRoute, NoAnswerYet());
  Open();
  // Disposal does not call off the running download: its answer is still stored and told. What
  // ends is downloading on resume, so the count stays at 1 after 1000 seconds.
  platform->Dispose();
  backEnd.Answer(StagingRoute, Http(200, "{}"));
  Settle();
  EXPECT_THAT(Events(), ElementsAre("started", "changed", "finished"));
  PauseFor(1000s);
  EXPECT_THAT(backEnd.RequestsTo(StagingRoute), SizeIs(1));

  Restart();
  backEnd.On(StagingRoute, NoAnswerYet());
  Open();
  Events();
  // With the notes gone and the SDK dropped, the answer must still reach storage. The list of
  // known tests is not written, because nothing is left that reacts to the new document.
  subscriptions.clear();
  platform.reset();
  backEnd.Answer(StagingRoute, Http(200, R"({"JyvABTests":{"tests":[{"name":"t","version":1}]}})"));
  Settle();
  EXPECT_THAT(Events(), IsEmpty());
  EXPECT_EQ(Engine::StoredSettings::Current().GetText("RemoteConfig.CacheData.Development"),
            R"({"JyvABTests":{"tests":[{"name":"t","version":1}]}})");
  EXPECT_FALSE(Engine::StoredSettings::Current().Contains("ABTest.KnowTests"));
}

}  // namespace
}  // namespace Testing
