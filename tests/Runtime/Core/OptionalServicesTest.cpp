/*
 * Checks which optional services a builder's requests lead to, and how the SDK tells of those it
 * leaves out. A test asks for services on a builder, passes it to Start, and then looks at the
 * service set, the console and the callbacks given with the options. The list of enabled services
 * is read from an analytics event, so it can be seen only in tests that pass the recording
 * analytics to the builder.
 */
#include <functional>

#include "API/Notifications/INotificationCenter.h"
#include "Runtime/Core/Build/BuildPlan.h"
#include "engine/scene/Assets.h"
#include "tests/support/sdk/RecordingAnalytics.h"
#include "tests/support/sdk/SdkTest.h"

namespace Corvana::Platform {
namespace {

using namespace Testing;
using namespace testing;

class OptionalServicesTest : public SdkTest {
 protected:
  // Takes the first start event in the recording. An event whose list has no value gives an empty
  // text, so "(not sent)" stands apart as the case where the event never came.
  std::string EnabledServices() const {
    for (const auto& [id, parameters] : analytics->Events) {
      if (id == "PlatformSDKInitialized") return parameters.Find("enabled_services")->value_or("");
    }
    return "(not sent)";
  }

  std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
};

TEST_F(OptionalServicesTest, EveryServiceJoinsTheListInTheOrderOfItsStep) {
  // The asset has to be there before Start, because deep links are left out when the configuration
  // names no domain.
  Engine::Assets::Current().Add("DeepLinkConfig", std::string(R"({"domains": ["our.domain"]})"));
  Start(NewBuilder()
            .WithAudience({})
            .WithLiveOps({.GameId = 7, .ApiToken = "live-token"})
            .WithClans({})
            .WithPurchases({})
            .WithStore({})
            .WithWallet({})
            .WithMetagameConnection("127.0.0.1", 1, "stack")
            .WithABTest()
            .WithRemoteConfig()
            .WithConfiguration(ConfigurationOptions({}, {}, /*disableFetchOnInit=*/true))
            .WithFriends({})
            .WithDeepLink()
            .WithAdjust("token")
            .WithNotificationCenter({})
            .WithLeaderboards()
            .WithSingular()
            .WithAnalytics("app", {.CustomAnalytics = analytics}));

  // The order does not follow the builder calls: Audience is asked for first and listed last,
  // Analytics the other way round. Remote configuration and A/B tests are built but not listed, so
  // they are checked on the service set.
  EXPECT_EQ(EnabledServices(),
            "AccountManager;CloudSave;DeviceInfo;Identification;Logging;Networking;PlayerConsent;PlayerProfile;"
            "Telemetry;Analytics;Singular;Leaderboards;Notifications;Adjust;DeepLink;Friends;Configuration;"
            "MetagameConnection;Wallet;Store;Purchases;Clans;Audience");
  EXPECT_NE(Services().RemoteConfig, nullptr);
  EXPECT_NE(Services().ABTest, nullptr);
  EXPECT_THAT(console.TakeWarnings(), Contains("PurchasesOptions will be ignored because StoreOptions are set."));
}

TEST_F(OptionalServicesTest, WhatNeedsAMissingServiceIsLeftOutWithItsOwnWarningOrNone) {
  // Ask sets up the builder, and IsLeftOut looks at what was built from it. Warnings is the exact
  // list expected in its order, so an empty one means that the service is left out silently.
  struct Case {
    std::string Name;
    std::function<void(Builder&)> Ask;
    std::function<bool(const ServiceSet&)> IsLeftOut;
    std::vector<std::string> Warnings;
  };
  // None of the cases asks for analytics, which billing, the store and the wallet need. Friends
  // depend on deep links, and deep links on a domain, so the last case loses both through the
  // empty list below.
  const std::vector<Case> cases = {
      {"billing", [](Builder& b) { b.WithPurchases({}); }, [](auto& s) { return !s.Purchases; }, {}},
      {"store and billing",
       [](Builder& b) { b.WithPurchases({}).WithStore({}); },
       [](auto& s) { return !s.Store && !s.Purchases; },
       {"PurchasesOptions will be ignored because StoreOptions are set.",
        "StoreOptions was set but not all dependencies are initialized."}},
      {"wallet",
       [](Builder& b) { b.WithWallet({}); },
       [](auto& s) { return !s.Wallet; },
       {"WalletOptions was set but not all dependencies are initialized."}},
      {"notifications",
       [](Builder& b) { b.WithNotificationCenter({}); },
       [](auto& s) { return !s.NotificationCenter; },
       {}},
      {"adjust", [](Builder& b) { b.WithAdjust("token"); }, [](auto& s) { return !s.Adjust; }, {}},
      {"remote configuration and tests",
       [](Builder& b) { b.WithRemoteConfig().WithABTest(); },
       [](auto& s) { return !s.RemoteConfig && !s.ABTest; },
       {}},
      {"friends without deep links", [](Builder& b) { b.WithFriends({}); }, [](auto& s) { return !s.Friends; }, {}},
      {"deep links without domains",
       [](Builder& b) { b.WithDeepLink().WithFriends({}); },
       [](auto& s) { return !s.DeepLink && !s.Friends; },
       {}},
  };
  for (const auto& [name, ask, isLeftOut, warnings] : cases) {
    SCOPED_TRACE(name);
    Restart();
    Engine::Assets::Current().Add("DeepLinkConfig", std::string(R"({"domains": []})"));
    auto builder = NewBuilder();
    ask(builder);
    Start(builder);
    EXPECT_TRUE(isLeftOut(Services()));
    auto seen = console.TakeWarnings();
    // Lines about the absent analytics are not what the table is about, so they are dropped before
    // the exact comparison.
    std::erase_if(seen, [](const std::string& line) { return line.find("Analytics is null.") != std::string::npos; });
    EXPECT_THAT(seen, ElementsAreArray(warnings));
  }
}

TEST_F(OptionalServicesTest, AServiceLeftOutForWantOfAnalyticsAnswersItsStartOnce) {
  std::vector<std::string> answers;
  Start(NewBuilder()
            .WithPurchases(
                {.PurchasesInitialized =
                     [&answers](const auto& error) { answers.push_back(error ? error->ToString() : "ready"); }})
            .WithWallet({[&answers](const auto* wallet, const auto& error) {
              answers.push_back(fmt::format("{} {}", wallet ? "wallet" : "no wallet", error ? error->Reason : "ready"));
            }}));
  RunFrames(3);
  // Both callbacks get an error that names the remedy, and the matcher also fails on a second call
  // of either. The order between the two services is left open.
  EXPECT_THAT(answers,
              UnorderedElementsAre(
                  "no wallet The wallet was not built, because it needs analytics: call WithAnalytics.",
                  "FailedToInitialize: Billing was not built, because it needs analytics: call WithAnalytics."));

  Restart();
  answers.clear();
  Start(NewBuilder().WithStore({.StoreInitialized = [&answers](const auto* store, const auto& error) {
    // The error is read without a check, as this start has no analytics and so has to end in one.
    answers.push_back(fmt::format("{} {}: {}", store ? "store" : "no store", error->Code, error->Message));
  }}));
  RunFrames(3);
  EXPECT_THAT(answers, ElementsAre("no store NotInitialized: The store was not built, because it needs analytics: call "
                                   "WithAnalytics."));
  std::ignore = console.TakeWarnings();
}

TEST_F(OptionalServicesTest, BillingWithoutAStoreStartsAtOnceAndStaysOffTheList) {
  // No frame is run before the checks, so billing must have been built and have tried to start
  // within Start itself; the logged failure is the sign of that attempt. With a store, as in the
  // first test, Purchases is on the list.
  Start(NewBuilder().WithPurchases({}).WithAnalytics("app", {.CustomAnalytics = analytics}));
  EXPECT_NE(platform->Purchases(), nullptr);
  EXPECT_THAT(console.TakeErrors(), Contains(StartsWith("Purchases initialization failed. Error=")));
  EXPECT_THAT(EnabledServices(), EndsWith("Telemetry;Analytics"));
}

TEST_F(OptionalServicesTest, WithoutASignInTheEconomyWaitsButBillingAloneStarts) {
  int results = 0;
  // Skipping authentication means that no result is reported, not even a failure. The wallet
  // exists but sends nothing, while billing makes its attempt without waiting for a player.
  Start(Builder({.ProjectId = "p1", .Environment = PlatformEnvironment::Development, .ShouldSkipAuthentication = true})
            .WithAuthenticationResultHandler([&results](auto&, auto&) { ++results; })
            .WithAnalytics("app", {.CustomAnalytics = analytics})
            .WithWallet({})
            .WithPurchases({}));
  EXPECT_NE(platform->Wallet(), nullptr);
  EXPECT_THAT(backEnd.Requests(), IsEmpty());
  EXPECT_EQ(results, 0);
  EXPECT_THAT(console.TakeErrors(), Contains(StartsWith("Purchases initialization failed. Error=")));
}

}  // namespace
}  // namespace Corvana::Platform
