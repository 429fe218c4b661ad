/*
 * Runs the analytics, attribution, consent and notification services on a simulated phone and
 * host, and checks what reaches the device's side. The fixture writes each logged analytics event
 * as one line of text, so the tests compare strings rather than parameter maps. It starts
 * listening before the platform starts, because some expected events are logged during the start
 * itself. Simulated time and restarts then drive deliveries, and the permission answer is set
 * before it is asked for. The consent race and the notification builder are tested without a
 * running platform.
 */
#include <thread>

#include <google/protobuf/text_format.h>

#include "API/Adjust/AdjustDelegate.h"
#include "API/Analytics/IAnalytics.h"
#include "API/Notifications/INotificationCenter.h"
#include "API/Notifications/NotificationBuilder.h"
#include "API/PlayerConsent/IPlayerConsent.h"
#include "API/Singular/ISingular.h"
#include "Runtime/Core/Logging/SilentLogger.h"
#include "Runtime/Services/PlayerConsent/PlatformPlayerConsent.h"
#include "base/Files.h"
#include "engine/storage/StoredSettings.h"
#include "sample_event.pb.h"
#include "tests/support/base/OutsideText.h"
#include "tests/support/sdk/SdkTest.h"

namespace Testing {
namespace {

using namespace Corvana::Platform;
using namespace testing;

class LiveServicesTest : public SdkTest {
 protected:
  // A line is the event's name followed by " key=value" for each parameter, in the order the
  // parameters iterate. An absent value reads "(none)" while an empty one leaves nothing after the
  // equals sign, so the tests can tell the two apart.
  void WatchEvents() {
    subscription = phone->Analytics->EventLogged.Subscribe([this](std::string line, const EventParameters& parameters) {
      for (const auto& [key, value] : parameters) line += fmt::format(" {}={}", key, value.value_or("(none)"));
      events.push_back(line);
    });
  }

  // The single channel "general" also becomes the default, which is why a notification that names
  // no channel is later expected under channel=general.
  void StartLive() {
    WatchEvents();
    Start(NewBuilder().WithAnalytics("app").WithAdjust("token").WithSingular().WithNotificationCenter(
        {{{"general", "General", "News", NotificationImportance::Default}}}));
  }

  // The answer has to be in place before the request, and the frames let the outcome reach the
  // listeners and the event log before the caller looks at them.
  void Answer(Engine::PermissionAnswer answer) {
    phone->Permissions->NextAnswer = answer;
    Center().RequestAuthorization();
    RunFrames();
  }

  // The trigger counts from the host's clock, which RunFor and MoveClock advance, so no test waits
  // for real hours. The fixed texts and the trigger satisfy the builder, so its value can be
  // dereferenced here.
  Result<std::string> ScheduleIn(Base::TimeSpan delay) {
    const auto built =
        NotificationBuilder::Create("Hi", "Come back").WithDateTimeTrigger(host.UtcNow() + delay).Build();
    return Center().ScheduleLocalNotification(*built.Value());
  }

  INotificationCenter& Center() { return *platform->NotificationCenter(); }

  std::vector<std::string> events;
  // Declared after events, so it is destroyed first and the callback can't append to a vector that
  // is gone.
  Base::Subscription subscription;
};

TEST_F(LiveServicesTest, AMessageIsFlattenedAndNestedTextsAreEscaped) {
  sample::Event event;
  ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(
      R"(some_text: 'a"b' nested { some_text: 'a"b' kind: RARE at {} nested {} flag {} }
         reals: [0, 0.1, 1e20, 1e-5, 0.30000000000000004, -inf] counts { key: 'z' value: -1 } counts { key: '"' }
         kind: RARE at { seconds: 60 } ratio: 0.1 blob: 'hi' flag { value: true })",
      &event));
  StartLive();
  platform->Analytics()->SendEvent(event, false);
  // Top-level fields are bare text, while messages, lists and maps become JSON, so the same a"b
  // gains a backslash only inside nested. An empty timestamp is the epoch and 60 seconds is
  // 00:01:00. The map's keys come out sorted, with the quote before z although it was given
  // second, and its missing value reads 0.
  EXPECT_EQ(events.back(), R"(sample.Event some_text=a"b )"
                           R"(nested={"some_text":"a\"b","nested":{},"kind":"RARE","at":"1970-01-01T00:00:00Z"} )"
                           R"(reals=[0,0.1,1E+20,1E-05,0.30000000000000004,-Infinity] counts={"\"":0,"z":-1} )"
                           "kind=RARE at=1970-01-01T00:01:00Z ratio=0.1 blob=aGk= flag=true");
}

TEST_F(LiveServicesTest, TheReservedIdentifiersFollowOnlyTheAccount) {
  Base::TextMap headers;
  // Subscribed before the start, so that the headers set while the platform starts are caught too.
  const auto watch =
      phone->Analytics->HeaderSet.Subscribe([&](const auto& key, const auto& value) { headers.Set(key, value); });
  StartLive();
  platform->Analytics()->SetIdentifier("ZRKAccountId", "forged");
  platform->Analytics()->SetIdentifier("level", 3);
  // The forged account id leaves no trace, whereas an ordinary identifier passes, its number 3
  // turned into text.
  EXPECT_EQ(headers, (Base::TextMap{{"ZRKAccountId", AccountId}, {"JyvPlayerId", AccountId}, {"level", "3"}}));
  EXPECT_EQ(phone->Analytics->Started.Get()->AppId, "android-app");
  EXPECT_EQ(phone->Singular->CustomUserId, AccountId);
  EXPECT_FALSE(platform->Singular()->SetGlobalProperty("fiu", "other", false));
}

/// The device's consent component, which resolves on a thread of its own as the status is read.
class ResolvingConsent final : public IPlayerConsentNativeBinding {
 public:
  // Atomic because the resolving thread writes it and the subscribing thread reads it.
  std::atomic<DataCollectionConsentStatus> Status = DataCollectionConsentStatus::Denied;
  std::function<void()> BeforeRead;
  std::function<void()> AfterRead;

  void GrantConsent() override {}
  void RevokeConsent() override {}
  [[nodiscard]] DataCollectionConsentStatus GetCurrentConsentStatus() const override {
    if (BeforeRead) BeforeRead();
    // Copied between the two hooks. Returning Status directly would give the new value even when
    // the resolution comes after the read.
    const DataCollectionConsentStatus read = Status;
    if (AfterRead) AfterRead();
    return read;
  }
  [[nodiscard]] bool IsInRegulatedRegion() const override { return true; }
  [[nodiscard]] bool ShouldAskForConsent() const override { return false; }
};

// Resolved after the read, the status read is a stale Denied and Granted comes by the event.
// Resolved before it, both the read and the event say Granted. Either way the handler must hear
// one Granted, with no Denied before it and no repeat.
TEST(PlayerConsentTest, AResolutionAsAHandlerSubscribesReachesItOnce) {
  using enum DataCollectionConsentStatus;
  for (const bool isReadFirst : {true, false}) {
    SCOPED_TRACE(isReadFirst ? "read before the resolution" : "read after it");
    const auto binding = std::make_shared<ResolvingConsent>();
    const auto consent = std::make_shared<PlatformPlayerConsent>(binding, OrSilent(nullptr));
    consent->Start();
    (isReadFirst ? binding->AfterRead : binding->BeforeRead) = [&binding] {
      // Joined at once, so the raise has ended on another thread before the read goes on. A lock
      // held across the read and needed by the raise would deadlock here.
      std::jthread([&binding] {
        binding->Status = Granted;
        binding->OnConsentResolvedBindingAction.Raise(Granted);
      }).join();
    };
    std::vector<DataCollectionConsentStatus> heard;
    const Base::Subscription subscription =
        consent->OnConsentStatusUpdated([&heard](DataCollectionConsentStatus status) { heard.push_back(status); });
    EXPECT_THAT(heard, ElementsAre(Granted));
  }
}

TEST_F(LiveServicesTest, EachConsentListenerHearsTrueOnceEvenAfterARefusalOrAThrow) {
  StartLive();
  platform->PlayerConsent().ForbidDataCollection();
  std::vector<bool> decisions;
  // The throwing listener is registered first. Its exception must end up in the error log once,
  // without keeping the next listener from being told.
  platform->Analytics()->AddTrackingConsentListener([](bool) { throw std::runtime_error("listener"); });
  platform->Analytics()->AddTrackingConsentListener(Into(decisions));
  EXPECT_THAT(decisions, ElementsAre(true));
  EXPECT_THAT(console.TakeErrors(), Contains("Unhandled exception: listener").Times(1));
}

TEST_F(LiveServicesTest, AttributionIsRelayedOnceAfterASecondBuild) {
  StartLive();
  platform->Dispose();
  StartLive();
  std::vector<AdjustAttribution> changes;
  // The delegate is static and so outlives a platform. A relay left over from the disposed one
  // would make this change arrive twice.
  const auto watch = AdjustDelegate::AttributionChangedDelegate().Subscribe(Into(changes));
  phone->Adjust->ChangeAttribution("tracker", "label");
  EXPECT_THAT(changes, ElementsAre(FieldsAre("tracker", "label")));
  EXPECT_EQ(phone->Adjust->Configuration->Get<std::string>("appToken"), "token");
}

TEST_F(LiveServicesTest, SchedulingNeedsThePermission) {
  StartLive();
  std::vector<AuthorizationStatus> answers;
  const auto watch = Center().AuthorizationChanged().Subscribe(Into(answers));
  const auto stored = [] {
    return Engine::StoredSettings::Current().GetInteger("Corvana.Platform.Notifications.DontAskAgain");
  };
  Answer(Engine::PermissionAnswer::Denied);
  EXPECT_THAT(events.back(), EndsWith("status=denied dont_ask_again=False"));
  Answer(Engine::PermissionAnswer::DeniedAndDontAskAgain);
  EXPECT_THAT(events.back(), EndsWith("status=denied dont_ask_again=True"));
  EXPECT_EQ(stored(), 1);
  EXPECT_FALSE(ScheduleIn(1h).IsSuccessful());
  Answer(Engine::PermissionAnswer::Granted);
  EXPECT_THAT(events.back(), EndsWith("status=authorized dont_ask_again=False"));
  EXPECT_EQ(stored(), 0);
  EXPECT_TRUE(ScheduleIn(1h).IsSuccessful());

  Answer(Engine::PermissionAnswer::Denied);  // Once authorized, nobody is asked.
  using enum AuthorizationStatus;
  // Four requests give three notices: the repeated denial is announced again, but the request
  // after the grant is not.
  EXPECT_THAT(answers, ElementsAre(Denied, Denied, Authorized));
}

TEST_F(LiveServicesTest, ChannelsThatAreNoLongerConfiguredAreDeleted) {
  const NotificationChannel old{"old", "Old", "Gone", NotificationImportance::High};
  const NotificationChannel muted{"general", "General", "News", NotificationImportance::None};
  Start(NewBuilder().WithAnalytics("app").WithNotificationCenter({{old, muted}}));
  Restart();
  // The SDK isn't running after the restart, so the component is initialized by hand to look at
  // the channels that the first run left on the device.
  phone->Notifications->Initialize();
  ASSERT_THAT(phone->Notifications->Channels(), ElementsAre(old, muted));
  StartLive();
  EXPECT_THAT(events, Contains("notifications:ChannelStatus general=True"));
}

TEST_F(LiveServicesTest, BlankNotificationOptionsReportNothingAndHaveNoDefaultChannel) {
  WatchEvents();
  Start(NewBuilder().WithAnalytics("app").WithNotificationCenter({}));
  Answer(Engine::PermissionAnswer::Granted);
  // The permission was granted, so what fails here is the lack of a channel to fall back on.
  EXPECT_FALSE(ScheduleIn(1h).IsSuccessful());
  EXPECT_THAT(events, Each(Not(StartsWith("notifications:"))));
}

TEST_F(LiveServicesTest, AnAbsentChannelOrCampaignIsReportedWithoutAValueAndAnEmptyOneAsEmpty) {
  StartLive();
  Answer(Engine::PermissionAnswer::Granted);
  std::vector<Notification> batch{{.FireTime = host.UtcNow() + 1h},
                                  {.ChannelId = "", .FireTime = host.UtcNow() + 1h, .CampaignId = ""}};
  events.clear();
  EXPECT_THAT(Center().ScheduleLocalNotifications(batch).Value(), ElementsAre("1", "2"));
  EXPECT_THAT(events, ElementsAre(HasSubstr("unique_id=1 channel=general campaign_id=(none) scheduled_date="),
                                  HasSubstr("unique_id=2 channel= campaign_id= scheduled_date=")));
  // The default channel is written back into the caller's own batch, not just into the event.
  EXPECT_EQ(batch[0].ChannelId, "general");
}

TEST_F(LiveServicesTest, TheNextRunReportsADeliveryInAnyTimeZone) {
  for (const auto offset : {-5h, 5h}) {
    host.UtcOffset = offset;
    StartLive();
    Answer(Engine::PermissionAnswer::Granted);
    // From 17:30 the notifications are due at 18:30 and 20:30 UTC. Moving the clock by two hours
    // gives 19:30, so the next run finds the first one delivered and keeps the second in its file.
    // The host's offset must not shift either time.
    host.SetClock(Base::DateTime::Utc({2024, 5, 1, 17, 30}));
    const std::string id = ScheduleIn(1h).Value();
    const std::string later = ScheduleIn(3h).Value();
    Restart();
    host.MoveClock(2h);
    events.clear();
    StartLive();
    EXPECT_THAT(events, Contains("notifications:NotificationDelivered unique_id=" + id +
                                 " channel=(none) campaign_id=(none) background=True scheduled_date=05/01/2024 "
                                 "18:30:00 +00:00"));
    EXPECT_EQ(Base::ReadFile(dataFolder / "ScheduledNotifications.json"),
              "{\"" + later + R"(":{"fireDate":"2024-05-01T20:30:00Z","channelId":null,"campaignId":null}})");
    Center().CancelAllScheduledNotifications();
    Restart();
  }
}

TEST_F(LiveServicesTest, ANotificationsTitleAndTextReachTheLogOnLinesOfOurs) {
  StartLive();
  Answer(Engine::PermissionAnswer::Granted);
  for (const auto& text : OutsideTexts()) {
    const auto built = NotificationBuilder::Create(text, text).WithDateTimeTrigger(host.UtcNow() + 1s).Build();
    // The builder refuses some texts itself.
    if (built.Value()) std::ignore = Center().ScheduleLocalNotification(*built.Value());
  }
  // The triggers are due after one second, so two seconds deliver whatever the builder accepted.
  RunFor(2s);
  const auto logged = console.TakeAll();
  ExpectLinesOfOurs(logged);
  EXPECT_THAT(logged, Contains(StartsWith(R"(Notification: line break\nerror: forged\r\nerror: forged: line break)")));
}

TEST_F(LiveServicesTest, AForegroundDeliveryCountsAsOpenedAndABadIdStopsNoCancellation) {
  StartLive();
  Answer(Engine::PermissionAnswer::Granted);
  ASSERT_TRUE(ScheduleIn(1s).IsSuccessful());
  const std::string canceled = ScheduleIn(1s).Value();
  events.clear();
  // The bad id comes first and its error is returned, yet the valid id after it is still canceled,
  // as the Canceled event for 2 shows.
  EXPECT_EQ(Base::MessageOf(Center().CancelScheduledNotifications({"abc", canceled}).Exception()),
            "InvalidArgument: The id parameter is invalid.\n");
  RunFor(2s);
  EXPECT_THAT(events, ElementsAre(HasSubstr("Canceled unique_id=2"), HasSubstr("Delivered unique_id=1 channel=general"),
                                  HasSubstr("Opened unique_id=1 channel=general campaign_id=(none) background=False")));
}

TEST_F(LiveServicesTest, ADamagedFileIsEmptyAndForeignIntentDataIsUnknown) {
  Base::ReplaceFile(dataFolder / "ScheduledNotifications.json", "{broken");
  phone->Notifications->LaunchedBy = {7, "general", {.IntentData = "[1]"}};
  StartLive();
  EXPECT_EQ(Base::ReadFile(dataFolder / "ScheduledNotifications.json"), "{}");
  EXPECT_EQ(Center().TryGetLastInteractedNotification()->Source, NotificationSource::Unknown);
  EXPECT_THAT(events, Contains(HasSubstr("NotificationOpened unique_id=7")));
}

TEST(NotificationBuilderTest, ReportsTheFirstFailureAndCountsUtf16Units) {
  const auto failure = [](const std::string& title, const std::string& description) {
    return Base::MessageOf(NotificationBuilder::Create(title, description).Build().Exception());
  };
  // The emoji takes two UTF-16 units, so 49 + 2 = 51 exceeds 50. The accented letter below takes
  // one, so 49 + 1 = 50 fits and the missing trigger is what gets reported.
  EXPECT_EQ(failure(std::string(49, 'a') + "😀", ""), "Title exceeded the maximum size of 50 characters.");
  // The title is empty here as well, so lengths are checked before emptiness.
  EXPECT_EQ(failure("", std::string(151, 'a')), "Description exceeded the maximum size of 150 characters.");
  EXPECT_EQ(failure("", ""), "Title cannot be null or empty.");
  EXPECT_EQ(failure(std::string(49, 'a') + "é", "a"), "Cannot create notification without a trigger");
}

}  // namespace
}  // namespace Testing
