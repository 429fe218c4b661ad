#include <functional>
#include <thread>

#include "API/ABTest/IABTest.h"
#include "API/Analytics/IAnalytics.h"
#include "API/Configuration/IConfiguration.h"
#include "API/DeviceInfo/IPlatformDeviceInfo.h"
#include "API/Identification/IPlatformIdentification.h"
#include "API/Networking/IPlatformNetworking.h"
#include "API/PlayerConsent/IPlayerConsent.h"
#include "API/Purchases/IPurchases.h"
#include "API/Store/IStore.h"
#include "engine/host/Host.h"
#include "engine/host/LocalNotifications.h"
#include "engine/host/Permissions.h"
#include "engine/storage/StoredSettings.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/sdk/SdkTest.h"

namespace Corvana::Platform {
namespace {

using namespace Testing;
using namespace testing;

using BuildTest = SdkTest;

// Another thread pins a service of the engine for its call.
Engine::LocalNotifications::Pinned Notifications() { return Engine::LocalNotifications::Pin(); }

TEST_F(BuildTest, OnlyOneBuildStandsAtATime) {
  Start();
  EXPECT_THROW(Start(), std::logic_error);
  const auto first = platform;
  first->Dispose();
  Start();
  first->Dispose();
  EXPECT_TRUE(Builder::IsAlreadyBuilt());
  EXPECT_EQ(first->Identification().TenantId(), "p1:development");
  platform.reset();
  EXPECT_FALSE(Builder::IsAlreadyBuilt());
}

TEST_F(BuildTest, AnEntryForTheMainThreadOnlyStopsADebugBuildThatCallsItFromAnother) {
#ifdef NDEBUG
  GTEST_SKIP() << "Only a debug build checks the thread.";
#endif
  // A fork would copy the locks of the other threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  Start(NewBuilder()
            .WithAnalytics("app")
            .WithRemoteConfig()
            .WithABTest()
            .WithConfiguration(ConfigurationOptions({}, {}, /*disableFetchOnInit=*/true))
            .WithPurchases({})
            .WithStore({}));
  const std::vector<std::pair<std::string, std::function<void()>>> entries{
      {"CorvanaPlatformBuilder::Build", [] { std::ignore = NewBuilder().Build(); }},
      {"CorvanaPlatform::Dispose", [this] { platform->Dispose(); }},
      {"Analytics::SendEvent", [this] { platform->Analytics()->SendEvent("level_won", {}, false); }},
      {"Analytics::AddTrackingConsentListener", [this] { platform->Analytics()->AddTrackingConsentListener({}); }},
      {"Analytics::RemoveLogger", [this] { platform->Analytics()->RemoveLogger(nullptr); }},
      {"Analytics::TriggerAllEventsUpload", [this] { platform->Analytics()->TriggerAllEventsUpload(); }},
      {"ABTest::GetTests", [this] { std::ignore = Services().ABTest->GetTests(); }},
      {"PlatformAccountManager::IsLogged",
       [this] { std::ignore = platform->Account().IsLogged(ProviderType::Facebook); }},
      {"PlatformAccountManager::LoadProviders", [this] { platform->Account().LoadAssociatedProviders({}, {}); }},
      {"ConfigurationManager::GetByType", [this] { std::ignore = platform->Configuration()->Get<Base::TextMap>(); }},
      {"ConfigurationManager::FetchByType", [this] { platform->Configuration()->FetchFromRemote<Base::TextMap>({}); }},
      {"ConfigurationManager::FetchManyFromRemote", [this] { platform->Configuration()->FetchManyFromRemote({}); }},
      {"Purchases::Buy", [this] { platform->Purchases()->Buy({.Sku = "coins"}, {}, {}); }},
      {"Store::GetStoreContent", [this] { std::ignore = platform->Store()->GetStoreContent(); }},
      {"Host::OpenUrl", [] { Engine::Host::Pin()->OpenUrl("https://example.com/"); }},
      {"Host::SetClipboardText", [] { Engine::Host::Pin()->SetClipboardText("copied"); }},
      {"NotificationTray::Initialize", [] { Notifications()->Initialize(); }},
      {"NotificationTray::Channels", [] { std::ignore = Notifications()->Channels(); }},
      {"NotificationTray::RegisterChannel",
       [] { Notifications()->RegisterChannel({.Id = "news", .Name = "News", .Description = "What is new"}); }},
      {"NotificationTray::DeleteChannel", [] { Notifications()->DeleteChannel("news"); }},
      {"NotificationTray::Schedule", [] { std::ignore = Notifications()->Schedule({.Title = "Back"}, "news"); }},
      {"NotificationTray::CancelScheduled", [] { Notifications()->CancelScheduled(1); }},
      {"NotificationTray::CancelAllScheduled", [] { Notifications()->CancelAllScheduled(); }},
      {"NotificationTray::CancelAllDisplayed", [] { Notifications()->CancelAllDisplayed(); }},
      {"NotificationTray::Status", [] { std::ignore = Notifications()->Status(1); }},
      {"NotificationTray::LaunchNotification", [] { std::ignore = Notifications()->LaunchNotification(); }},
      {"NotificationTray::OpenSettings", [] { Notifications()->OpenSettings(); }},
      {"PermissionPrompt::IsGranted", [] { std::ignore = Engine::Permissions::Pin()->IsGranted("camera"); }},
      {"PermissionPrompt::Request", [] { Engine::Permissions::Pin()->Request("camera", [](auto) {}); }},
  };
  for (const auto& [name, entry] : entries) {
    SCOPED_TRACE(name);
    EXPECT_DEATH(std::thread(entry).join(), name + ".* is for the main thread only");
  }
}

TEST_F(BuildTest, UnusableOptionsAreRefusedBeforeTheyCostTheAccount) {
  Start();
  Restart();
  EXPECT_THROW(Builder({.Environment = PlatformEnvironment(6)}), std::invalid_argument);
  EXPECT_THAT([&] { Start(NewBuilder().WithPlayer("bob")); },
              ThrowsMessage<std::invalid_argument>(HasSubstr("invalid account ID 'bob'")));
  EXPECT_THAT([&] { Start(Builder({.ProjectId = ""}).WithLoggerOptions({.RemoteLoggerOptions = {true}})); },
              ThrowsMessage<std::invalid_argument>(HasSubstr("no project identifier")));
  Start();
  EXPECT_THAT(backEnd.RequestsTo("POST /accounts:authenticate"), SizeIs(1));
}

TEST_F(BuildTest, ACoreOnlyBuildKeepsItsFilesInTheEnvironmentsFolderAndReportsNoServices) {
  Start(Builder({.ProjectId = "p1", .Environment = PlatformEnvironment::Production}));
  for (const std::string name : {"player_data.json", "platform_identification.json", "platform_account_manager.json"}) {
    EXPECT_TRUE(exists(dataFolder / "Production-Data" / name)) << name;
  }
  EXPECT_THAT(console.TakeWarnings(),
              Contains(StartsWith("Analytics is null. Cannot send analytics event tracking enabled services")));
}

TEST_F(BuildTest, StoredIdsThatAreNoUuidsCountAsBlank) {
  Engine::StoredSettings::Current().Set("Jyv.Core.PlayerProfile.PlayerId", "bob");
  Start();
  EXPECT_THAT(backEnd.Requests().at(0).Body, Not(HasSubstr("bob")));
  Restart();
  Base::ReplaceFile(StorageFile("player_data.json"), R"({"publicId":"bob","accountId":")" + AccountId + "\"}");
  Start();
  EXPECT_THAT(backEnd.RequestsTo("POST /accounts:authenticate"), SizeIs(1));
}

TEST_F(BuildTest, DamagedFilesAreMovedAsideAndTheBuildGoesOn) {
  Start();
  for (const std::string name : {"player_data.json", "platform_identification.json", "platform_account_manager.json",
                                 "platform_dummy_provider.json"}) {
    Restart();
    Base::ReplaceFile(StorageFile(name), "{broken");
    Start();
    EXPECT_EQ(Base::ReadFile(StorageFile(name + ".damaged")), "{broken");
    EXPECT_EQ(platform->Identification().Player().AuthenticationToken, Token);
  }
}

TEST_F(BuildTest, SessionsAreCountedAndALegacyInstallIdKeepsItsDate) {
  Start();
  const auto installed = platform->Identification().FirstInstall().GameInstallDate();
  for (const int session : {2, 3}) {
    const auto previous = platform->Identification().CurrentSessionStartDate();
    Restart();
    host.MoveClock(1h);
    phone->Facts->Set({.LegacyFirstInstallId = "legacy", .LegacyFirstInstallTimestamp = -1});
    Start();
    EXPECT_EQ(platform->Identification().SessionCount(), session);
    EXPECT_EQ(platform->Identification().PreviousSessionStartDate(), previous);
  }
  EXPECT_EQ(platform->Identification().DeviceId(), "legacy");
  EXPECT_EQ(platform->Identification().FirstInstall().GameInstallDate(), installed);
}

TEST_F(BuildTest, AnIdentificationFileThatCantBeReadForOneStartKeepsTheInstall) {
  Start();
  const IPlatformIdentification& first = platform->Identification();
  const std::string deviceId = first.DeviceId();
  const std::string installId = first.CurrentInstall().GameInstallId;
  const auto file = StorageFile("platform_identification.json");
  const std::string contents = *Base::ReadFile(file);

  Restart();
  std::filesystem::remove(file);
  std::filesystem::create_directory(file);
  Start();
  EXPECT_THAT(console.TakeWarnings(), Contains(HasSubstr("can't be read now")));
  EXPECT_TRUE(std::filesystem::is_directory(file));
  EXPECT_THAT(dataFolder.Files(), Not(Contains(HasSubstr(".damaged"))));
  EXPECT_EQ(platform->Identification().Player().AuthenticationToken, Token);

  Restart();
  std::filesystem::remove(file);
  Base::ReplaceFile(file, contents);
  Start();
  const IPlatformIdentification& again = platform->Identification();
  EXPECT_EQ(again.DeviceId(), deviceId);
  EXPECT_EQ(again.CurrentInstall().GameInstallId, installId);
  EXPECT_EQ(again.SessionCount(), 2);
  EXPECT_FALSE(again.IsReinstall());
}

TEST_F(BuildTest, ConsentIsReportedAndReplayedAfterARestart) {
  std::vector<DataCollectionConsentStatus> heard;
  Start();
  auto subscription = platform->PlayerConsent().OnConsentStatusUpdated(Into(heard));
  platform->PlayerConsent().ForbidDataCollection();
  Restart();
  Start();
  subscription = platform->PlayerConsent().OnConsentStatusUpdated(Into(heard));
  EXPECT_THAT(heard, AllOf(SizeIs(2), Each(DataCollectionConsentStatus::Denied)));
}

TEST_F(BuildTest, OverHttpsTheAccountIsCreatedThenAuthenticatedAndItsTokenStaysSecret) {
  const LoopbackServer server([](const auto&) { return AccountAnswer(AccountId, Token); });
  int answers = 0;
  for (const int start : {1, 2}) {
    Restart(Engine::MakeCurlTransport(server.ClientOptions()));
    Start(NewBuilder().WithAuthenticationResultHandler([&](auto&, auto& result) { answers += !result.Error; }));
    ASSERT_TRUE(WaitUntil([&] { return answers == start; }));
  }
  for (const std::string service : {"wallet", "telemetry"}) {
    platform->NetworkClient().SendRequest<int>(
        {.Method = HTTPMethod::Get, .Url = "https://" + service + ".corvana.invalid:8443/"}, [&](auto&) { ++answers; });
    ASSERT_TRUE(WaitUntil([&, before = answers] { return answers > before; }));
  }

  const auto requests = server.Requests();
  ASSERT_THAT(requests, SizeIs(4));
  EXPECT_THAT(requests[0].Url, EndsWith("/accounts"));
  EXPECT_THAT(requests[1].Body, HasSubstr(R"("securityToken":"secret-token")"));
  EXPECT_EQ(requests[2].Headers.Get("Corvana-Platform-Player-Token"), Token);
  EXPECT_THAT(requests[3].Headers.Fields(), Each(Pair(Not(StartsWith("Corvana")), _)));
  for (const auto& file : dataFolder.Files()) EXPECT_THAT(*Base::ReadFile(dataFolder / file), Not(HasSubstr(Token)));
  EXPECT_THAT(console.TakeLines(), Each(Not(HasSubstr(Token))));
}

TEST_F(BuildTest, QuittingDropsRequestsRetriesAndLoopsThatAreInFlight) {
  const LoopbackServer server(
      [](const auto& request) { return request.Url.ends_with("/retry") ? Http(503) : NoAnswerYet(); });
  for (const bool disposeFirst : {true, false}) {
    Restart(Engine::MakeCurlTransport(server.ClientOptions()));
    const auto before = server.Requests().size();
    Start(NewBuilder()
              .WithLoggerOptions({.RemoteLoggerOptions = {true, 3600}})
              .WithTelemetry({.FlushInterval = 3'600'000, .SamplingRate = 1}));
    platform->NetworkClient().SendRequest<int>({.Method = HTTPMethod::Get,
                                                .Url = "https://wallet.corvana.invalid/retry",
                                                .Options = PlatformNetworkingOptions()},
                                               [](auto&) { ADD_FAILURE(); });
    ASSERT_TRUE(WaitUntil([&] { return server.Requests().size() >= before + 2; }));
    application->SetPaused(true);
    application->SetPaused(false);
    if (disposeFirst) std::exchange(platform, nullptr)->Dispose();
    RunFrames();
    Restart();
    EXPECT_FALSE(Builder::IsAlreadyBuilt());
  }
}

TEST_F(BuildTest, DeviceFactsAreReadAgainInTheForeground) {
  Start();
  phone->Facts->Set({.CountryCode = "NZ"});
  application->SetPaused(true);
  application->SetPaused(false);
  Settle();
  EXPECT_EQ(platform->DeviceInfo().Region().CountryCode, "NZ");
}

TEST_F(BuildTest, TheFirstLegacyPlayerIdThatExistsBecomesTheAccountId) {
  const std::string coreId = "aaaaaaaa-2222-4333-8444-555555555555";
  Engine::StoredSettings::Current().Set("Jyv.Core.PlayerProfile.PlayerId", coreId);
  Engine::StoredSettings::Current().Set("Corvana.PlayerProfile.PlayerId", AccountId);
  Start();
  EXPECT_THAT(backEnd.Requests().at(0).Body, HasSubstr(coreId));
}

TEST_F(BuildTest, AResetAllowsAnotherBuildThatTheFirstCannotRelease) {
  Start();
  const auto first = platform;
  Builder::ResetState();
  Start();
  first->Dispose();
  EXPECT_TRUE(Builder::IsAlreadyBuilt());
}

}  // namespace
}  // namespace Corvana::Platform
