/*
 * Covers the two attribution services, Adjust and Singular, by starting the SDK over a simulated
 * phone and reading what reached each library: configuration, keys, events and links. The device's
 * side is played by a Java class registered with the bridge and by calls on the listeners that the
 * SDK handed over. Console lines are checked as well, because a dropped call or a failed check
 * shows up there. Tests with several cases restart the SDK before each of them.
 */
#include "API/Identification/IPlatformIdentification.h"
#include "API/Singular/ISingular.h"
#include "Runtime/Services/Singular/SingularEngineListener.h"
#include "Runtime/Services/Singular/SingularImp.h"
#include "tests/support/sdk/RecordingAnalytics.h"
#include "tests/support/sdk/SdkTest.h"

namespace Testing {
namespace {

using namespace Corvana::Platform;
using namespace testing;

// Takes both kinds of link, so a single pointer installs or removes both handlers.
class MockLinkHandler : public SingularLinkHandler, public SingularDeferredDeepLinkHandler {
 public:
  MOCK_METHOD(void, OnSingularLinkResolved, (const SingularLinkParams&), (override));
  MOCK_METHOD(void, OnDeferredDeepLink, (const std::string&), (override));
};

class MockSingularObserver : public ISingularEngineObserver {
 public:
  MOCK_METHOD(void, OnApplicationPause, (bool), (override));
  MOCK_METHOD(void, OnApplicationQuit, (), (override));
};

using AttributionTest = SdkTest;

TEST_F(AttributionTest, OnlyAXiaomiPreInstallGetsTheFirstMatchingTracker) {
  struct Case {
    /// Absent on another maker's phone.
    std::optional<bool> IsPreInstall;
    std::vector<PreInstallTrackerData> Trackers;
    std::optional<std::string> Expected;
  };
  // Names match whatever their case, and the first match decides: XIAOMI gives "first" although
  // Xiaomi follows. In the second case the first match has an empty tracker; the search ends there
  // and "second" is not used.
  const std::vector<Case> cases{{true, {{"Other", "o"}, {"XIAOMI", "first"}, {"Xiaomi", "second"}}, "first"},
                                {true, {{"xiaomi", ""}, {"Xiaomi", "second"}}, std::nullopt},
                                {true, {}, std::nullopt},
                                {false, {{"Xiaomi", "x"}}, std::nullopt},
                                {std::nullopt, {{"Xiaomi", "x"}}, std::nullopt}};
  for (const auto& [isPreInstall, trackers, expected] : cases) {
    Restart();
    if (isPreInstall) {
      // Says yes to the app's own package only, so the SDK has to ask about the right one.
      const auto check = [&](const std::string& package) { return *isPreInstall && package == "com.example.test"; };
      // Registered before Start, because the tracker is settled while the SDK starts.
      Engine::JavaBridge::Current().Register("miui.os.MiuiInit",
                                             Engine::JavaMembers().Method("isPreinstalledPAIPackage", check));
    }
    Start(NewBuilder().WithAnalytics("app").WithAdjust("token", {.PreInstallTrackers = trackers}));
    EXPECT_EQ(phone->Adjust->Configuration->Get<std::optional<std::string>>("defaultTracker"), expected);
    // Without the class the check fails and leaves one line; with it there is none, whatever the
    // answer was.
    EXPECT_THAT(console.TakeLines(), Contains(HasSubstr("Xiaomi preinstall")).Times(isPreInstall ? 0 : 1));
  }
}

TEST_F(AttributionTest, AdjustDropsCallsUntilTheConsentDecisionAndStartsEvenAfterARefusal) {
  std::vector<std::string> calls;
  const auto events = phone->Adjust->EventTracked.Subscribe(Into(calls));
  const auto urls = phone->Adjust->UrlOpened.Subscribe(Into(calls));
  const auto analytics = std::make_shared<RecordingAnalytics>();
  // The consent listener is kept in HeldListener instead of being answered, so the test chooses
  // the moment of the decision.
  analytics->HoldsConsent = true;
  // The Initialized callback logs "ready", which later shows that Adjust started and that this
  // event came before other calls.
  Start(NewBuilder()
            .WithLoggerOptions({.LogLevel = PlatformLogLevel::Warn})
            .WithAnalytics("app", {.CustomAnalytics = analytics})
            .WithAdjust("token", {.Initialized = [](IAdjust& adjust) { adjust.LogEvent("ready"); }}));
  IAdjust& adjust = *platform->Adjust();

  adjust.LogEvent("early");
  adjust.AppWillOpen("app://early");
  EXPECT_THAT(console.TakeWarnings(), IsSupersetOf({StartsWith("[Adjust] 'LogEvent' was called while"),
                                                    StartsWith("[Adjust] 'AppWillOpen' was called while")}));
  EXPECT_FALSE(phone->Adjust->Configuration);

  // false is a refusal. Adjust starts all the same, and the two early calls are not made up for:
  // the list below begins with "ready".
  analytics->HeldListener(false);
  adjust.AppWillOpen("app://late");
  EXPECT_THAT(calls, ElementsAre("ready", "app://late"));
  EXPECT_EQ(adjust.AdjustOwnLogLevel(), AdjustLogLevel::Suppress);
  EXPECT_EQ(phone->Adjust->SessionParameters, (Base::TextMap{{"fiu", platform->Identification().DeviceId()}}));
}

TEST_F(AttributionTest, SingularUsesTheProductionKeysOnlyInProduction) {
  // Both keys are present, so a wrong choice shows up as the other key.
  settings = settings.OverriddenBy(R"({"ProdSingularApiKey": "prod", "StagSingularApiKey": "stag"})");
  using enum PlatformEnvironment;
  // Alpha stands for an environment that is neither of the two named by the keys, and takes the
  // staging one.
  for (const auto& [environment, key] : {std::pair{Production, "prod"}, {Staging, "stag"}, {Alpha, "stag"}}) {
    Restart();
    Start(Builder({.ProjectId = "p1", .Environment = environment}).WithSingular());
    EXPECT_EQ(phone->Singular->ApiKey, key);
  }
}

TEST_F(AttributionTest, SingularFollowsThePlayerForAsLongAsItLives) {
  Start();
  IPlatformIdentification& identification = platform->Identification();
  {
    // The inner scope destroys the service before the second change of player, which would
    // otherwise overwrite "new".
    const auto singular = SingularImp::Create(identification, PlatformEnvironment::Staging);
    identification.PlayerUpdated().Raise({.AccountId = "new"});
  }
  identification.PlayerUpdated().Raise({.AccountId = "too late"});
  EXPECT_EQ(phone->Singular->CustomUserId, "new");
}

TEST_F(AttributionTest, SingularsLinksReachAHandlerUntilItIsTakenAway) {
  Start(NewBuilder().WithSingular());
  const auto sendLinks = [this] {
    // Plays the library's part: a resolved link arrives as JSON text, a deferred one as the bare
    // URL.
    phone->Singular->LinkHandler->Call(
        "OnSingularLinkResolved",
        std::string(R"({"deeplink":"app://a","passthrough":"p","is_deferred":true,"url_parameters":{"k":"v"}})"));
    phone->Singular->DeferredDeepLinkHandler->Call("OnDeferredDeepLink", std::string("app://b"));
  };
  const auto handler = std::make_shared<StrictMock<MockLinkHandler>>();
  EXPECT_CALL(*handler, OnSingularLinkResolved(FieldsAre("app://a", "p", true, Base::TextMap{{"k", "v"}})));
  EXPECT_CALL(*handler, OnDeferredDeepLink("app://b"));
  // The second round sets null handlers and sends the links again. Each expectation allows one
  // call, so a handler that was still attached would fail the test.
  for (const auto& current : {handler, decltype(handler)()}) {
    platform->Singular()->SetSingularLinkHandler(current);
    platform->Singular()->SetDeferredDeepLinkHandler(current);
    sendLinks();
  }
}

TEST_F(AttributionTest, SingularsEngineListenerIsCreatedOnceAndReportsPauseAndQuit) {
  const auto observer = std::make_shared<StrictMock<MockSingularObserver>>();
  SingularEngineListener::CreateWithObserver(observer);
  // The second creation is refused with one warning; another listener would report pause and quit
  // twice.
  SingularEngineListener::CreateWithObserver(observer);
  EXPECT_THAT(console.TakeWarnings(), SizeIs(1));
  EXPECT_CALL(*observer, OnApplicationPause(true));
  EXPECT_CALL(*observer, OnApplicationQuit());
  application->SetPaused(true);
  application->Quit();
}

}  // namespace
}  // namespace Testing
