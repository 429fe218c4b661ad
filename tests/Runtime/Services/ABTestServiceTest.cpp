/*
 * Drives the A/B test service over a scripted back end. A configuration document lists the tests;
 * the service reports them to an analytics logger and a tracking route, and sends their state back
 * as "abt" pairs with the next configuration request. The fixture records events in a journal, and
 * Redownload or Restart brings about the next request. Stored settings outlive a Restart, which
 * several tests rely on.
 */
#include "API/ABTest/IABTest.h"
#include "API/RemoteConfig/IRemoteConfig.h"
#include "engine/storage/StoredSettings.h"
#include "engine/web/Url.h"
#include "tests/support/sdk/SdkTest.h"

namespace Testing {
namespace {

using namespace Corvana::Platform;
using namespace testing;

constexpr auto ConfigRoute = "GET remote-config-staging.corvana.invalid/config";
constexpr auto TrackingRoute = "POST experiments.corvana.invalid/api/v1/experiments/trackings";
constexpr auto OptOutKey = "Jyv.ABTests.DisableTestsForUser";

/// A document whose key "JyvABTests" lists the tests, with the tracking after them.
Engine::WebResponse Document(const std::string& tests, const std::string& tracking = "") {
  // The comma goes in only with a tracking text, since a trailing one would break the JSON: tests
  // A and tracking T give {"JyvABTests":{"tests":[A]},T}.
  return Http(200, R"({"JyvABTests":{"tests":[)" + tests + "]}" + (tracking.empty() ? "" : ",") + tracking + "}");
}

/// The events, each as its id and its parameters' texts.
struct Journal final : IABTestAnalyticsLogger {
  std::vector<std::string> Events;

  void LogEvent(const std::string& eventId, const Base::OrderedMap<Base::JsonValue>& parameters) override {
    std::string event = eventId;
    for (const auto& [name, value] : parameters) event += ' ' + name + '=' + value.ToString();
    Events.push_back(event);
  }
};

class ABTestServiceTest : public SdkTest {
 protected:
  void Open(ABTestOptions options = {}) {
    // A test may bring its own logger; otherwise the journal listens.
    if (!options.CustomLogger) options.CustomLogger = journal;
    Start(NewBuilder().WithPlayer(AccountId).WithAnalytics("app").WithRemoteConfig().WithABTest(options));
  }

  [[nodiscard]] ABTest::IABTest& Tests() const { return *Services().ABTest; }

  /// The "abt" pairs of the configuration's last request, as they went on the wire.
  [[nodiscard]] std::vector<std::string> TestParameters() const {
    std::vector<std::string> pairs;
    // Needs at least one configuration request and a URL that parses. The pairs stay
    // percent-encoded, so abt[t] reads abt%5Bt%5D.
    const std::string query = Engine::Url::Parse(backEnd.RequestsTo(ConfigRoute).back().Url).value().Query;
    for (const auto pair : Base::Split(query, '&')) {
      if (pair.starts_with("abt")) pairs.emplace_back(pair);
    }
    return pairs;
  }

  [[nodiscard]] std::vector<std::string> TrackingBodies() const {
    std::vector<std::string> bodies;
    for (const auto& request : backEnd.RequestsTo(TrackingRoute)) bodies.push_back(request.Body);
    return bodies;
  }

  /// Downloads the configuration again, as a return to the foreground after a long pause does.
  void Redownload() {
    application->SetPaused(true);
    // The time passes while paused, so the return to the foreground sees a gap of 661 s.
    application->RunFrame(661s);
    application->SetPaused(false);
    Settle();
  }

  // Belongs to the fixture and not to the SDK, so its events survive a Restart until a test clears
  // them.
  const std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

TEST_F(ABTestServiceTest, EachTestIsReportedAsItsStateAllows) {
  // The null entry is skipped. Of the four tests only t is logged: f is finished, n asks for no
  // analytics and z has version 0. The group that t lacks is logged as (undef).
  backEnd.On(ConfigRoute,
             Document(R"({"name":"t","version":3,"isDorktExperiment":true},)"
                      R"({"name":"f","group":"B","version":4,"state":"finished","isDorktExperiment":true},)"
                      R"({"name":"n","group":"C","version":2,"state":"noanalytics"},)"
                      R"(null,{"name":"z","group":"D","version":0})",
                      R"("DorKTTracking":{"trackingKey":"tracker","trackingValue":"player-7"})"));
  backEnd.On(TrackingRoute, Http(200));
  Open();

  EXPECT_THAT(journal->Events, ElementsAre("ABTestAttribution name=t version=3 group=(undef) tracker=player-7"));
  // Tracking goes by the mark: t and f carry it, and f counts although it is finished.
  EXPECT_THAT(TrackingBodies(), ElementsAre(R"({"tracking_id":"player-7","experiment_slugs":["t","f"]})"));
  EXPECT_EQ(backEnd.RequestsTo(TrackingRoute).at(0).Headers.Get("Authorization"), std::nullopt);
  EXPECT_THAT(Tests().GetTests(), ElementsAre(Field(&ABTestTest::Name, "t"), Field(&ABTestTest::Name, "f"),
                                              Field(&ABTestTest::Name, "n"), Field(&ABTestTest::Name, "z")));

  Redownload();
  // The finished f is no longer sent; the others go out with their version, even when it is 0.
  EXPECT_THAT(TestParameters(), ElementsAre("abt%5Bt%5D=3", "abt%5Bn%5D=2", "abt%5Bz%5D=0"));
  // The same document changes nothing, so nothing is reported again.
  EXPECT_THAT(journal->Events, SizeIs(1));
}

TEST_F(ABTestServiceTest, TrackingNeedsAValueAndAMarkedTest) {
  // In turn: tracking without a value, a value without a marked test, and no tracking at all.
  const std::vector<std::pair<std::string, std::string>> cases{
      {R"({"name":"t","version":3,"isDorktExperiment":true})", R"("DorKTTracking":{"trackingKey":"tracker"})"},
      {R"({"name":"t","version":3})", R"("DorKTTracking":{"trackingValue":"player-7"})"},
      {R"({"name":"t","version":3,"isDorktExperiment":true})", ""},
  };
  for (const auto& [tests, tracking] : cases) {
    SCOPED_TRACE(tests + tracking);
    Restart();
    // The known tests survive the Restart. Left in place, t at version 3 would be nothing new in
    // the second case and no event would come.
    Engine::StoredSettings::Current().Delete("ABTest.KnowTests");
    backEnd.On(ConfigRoute, Document(tests, tracking));
    Open();
    EXPECT_THAT(journal->Events, Contains(StartsWith("ABTestAttribution name=t")));
    EXPECT_THAT(backEnd.RequestsTo(TrackingRoute), IsEmpty());
    journal->Events.clear();
  }
}

TEST_F(ABTestServiceTest, WhileOptedOutANewTestIsBurnedAndTheConfigurationDownloadedAnew) {
  backEnd.On(ConfigRoute, Http(200, "{}"));
  Open();
  Tests().DisableNewTests();
  // The answers are served in turn: the first brings the new test x, the second meets the extra
  // download that burning x causes.
  backEnd.On(ConfigRoute,
             Document(R"({"name":"x","group":"A","version":3,"isDorktExperiment":true})",
                      R"("DorKTTracking":{"trackingValue":"player-7"})"),
             Http(200, R"({"other":1})"));
  Redownload();

  EXPECT_THAT(backEnd.RequestsTo(ConfigRoute), SizeIs(3));
  // A burned test is sent with its version negated, so 3 becomes -3.
  EXPECT_THAT(TestParameters(), ElementsAre("abt%5Bx%5D=-3"));
  EXPECT_THAT(TrackingBodies(), ElementsAre(R"({"tracking_id":"player-7","experiment_slugs":["x"]})"));
  EXPECT_THAT(journal->Events, IsEmpty());
  // The cache holds the second answer, not the one that brought x.
  EXPECT_EQ(Engine::StoredSettings::Current().GetText("RemoteConfig.CacheData.Development"), R"({"other":1})");

  Restart();
  Open();
  EXPECT_THAT(TestParameters(), ElementsAre("abt%5Bx%5D=-3"));
  Tests().ResetDisableNewTests();
  EXPECT_FALSE(Engine::StoredSettings::Current().Contains(OptOutKey));
}

TEST_F(ABTestServiceTest, ATestBurnedByNameReachesTheBackEndAtTheNextStart) {
  Open();
  Tests().DisableSpecificTest("gone");
  Restart();
  Open();
  // No configuration listed this name, so there is no version to negate and -1 is sent.
  EXPECT_THAT(TestParameters(), ElementsAre("abt%5Bgone%5D=-1"));
}

TEST_F(ABTestServiceTest, EveryChangeAddsItsParametersAgain) {
  backEnd.On(ConfigRoute, Document(R"({"name":"t","version":1})"));
  Open();
  Restart();
  // The start gets version 2, the first download after it version 3, and the second an empty
  // document.
  backEnd.On(ConfigRoute, Document(R"({"name":"t","version":2})"), Document(R"({"name":"t","version":3})"),
             Http(200, "{}"));
  Open();
  Redownload();
  Redownload();
  // Version 1 comes from before the Restart: a new version is added behind the old ones instead of
  // replacing them.
  EXPECT_THAT(TestParameters(), ElementsAre("abt%5Bt%5D=1", "abt%5Bt%5D=2", "abt%5Bt%5D=3"));
}

TEST_F(ABTestServiceTest, TheDefaultLoggerOnlyMarksWhatItHasSeen) {
  backEnd.On(ConfigRoute, Document(R"({"name":"t","group":"A","version":3})"));
  Start(NewBuilder().WithPlayer(AccountId).WithAnalytics("app").WithRemoteConfig().WithABTest());
  // The key joins the event id, the name t, the version 3 and the group A without separators.
  EXPECT_EQ(Engine::StoredSettings::Current().GetInteger("ABTestLogEventABTestAttributiont3A"), 1);
}

TEST_F(ABTestServiceTest, ASourceWithoutAConfigurationIsSkipped) {
  // Gives null for its configuration; the test raises Changed by hand to make the service ask.
  struct EmptySource final : IConfig {
    Base::Event<> Changed;
    std::shared_ptr<const ABTestConfig> Get() override { return nullptr; }
    Base::Subscription Update(Callback<> handler) override { return Changed.Subscribe(handler); }
    void AddCustomParameters(std::shared_ptr<const NameValueCollection>, bool) override {}
  };
  const auto source = std::make_shared<EmptySource>();
  Open({.CustomConfig = source});
  source->Changed.Raise();
  EXPECT_THAT(Tests().GetTests(), IsEmpty());
  EXPECT_FALSE(Engine::StoredSettings::Current().Contains("ABTest.KnowTests"));
}

}  // namespace
}  // namespace Testing
