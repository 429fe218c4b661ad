/*
 * Tests the analytics service between the app and the device library: events passed to added
 * loggers, player headers and uploads, session lengths reported by the phone, and the engine
 * listener that passes on start and pause. Strict mocks stand in for loggers and observers, so a
 * call that was not expected fails the test.
 */
#include "API/Analytics/IAnalytics.h"
#include "API/Identification/IPlatformIdentification.h"
#include "Runtime/Services/Analytics/AnalyticsEngineListener.h"
#include "tests/support/sdk/SdkTest.h"

namespace Testing {
namespace {

using namespace Corvana::Platform;
using namespace testing;

class MockLogger : public IAnalyticsLogger {
 public:
  MOCK_METHOD(void, LogEvent, (const std::string&, const EventParameters&, bool), (override));
};

class MockEngineObserver : public IEngineObserver {
 public:
  MOCK_METHOD(void, OnStart, (), (override));
  MOCK_METHOD(void, OnPause, (bool), (override));
};

using AnalyticsTest = SdkTest;

TEST_F(AnalyticsTest, EachLoggerGetsAnEventOnceAndInOrderUntilOneThrows) {
  Start(NewBuilder().WithAnalytics("app"));
  IAnalytics& analytics = *platform->Analytics();
  const auto first = std::make_shared<StrictMock<MockLogger>>();
  const auto second = std::make_shared<StrictMock<MockLogger>>();
  // first is added twice and must still hear "both" a single time.
  for (const auto& logger : {first, second, first}) analytics.AddLogger(logger);

  // Puts the expectations below into one sequence, so the order of the loggers is checked too.
  const InSequence inOrder;
  EXPECT_CALL(*first, LogEvent("both", EventParameters{{"k", "v"}, {"none", std::nullopt}}, true));
  EXPECT_CALL(*second, LogEvent("both", _, true));
  // The exception leaves SendEvent before second is reached, which has no expectation for this
  // event.
  EXPECT_CALL(*first, LogEvent("cut short", _, _)).WillOnce(Throw(std::runtime_error("logger")));
  EXPECT_CALL(*second, LogEvent("removed", _, _));

  analytics.SendEvent("both", {{"k", "v"}, {"none", std::nullopt}}, true);
  EXPECT_THROW(analytics.SendEvent("cut short", {}, false), std::runtime_error);
  analytics.RemoveLogger(first);
  analytics.SendEvent("removed", {}, false);
}

TEST_F(AnalyticsTest, QueuedEventsAreUploadedBeforeThePlayerChangesAndAtDisposal) {
  Start(NewBuilder().WithAnalytics("app"));
  std::vector<std::string> calls;
  const auto uploads = phone->Analytics->UploadRequested.Subscribe([&] { calls.emplace_back("upload"); });
  const auto headers = phone->Analytics->HeaderSet.Subscribe(
      [&](const auto& key, const auto& value) { calls.push_back(key + '=' + value); });

  platform->Identification().PlayerUpdated().Raise({.AccountId = "new"});
  platform->Dispose();
  platform->Identification().PlayerUpdated().Raise({.AccountId = "too late"});
  // The first upload precedes the new headers, so queued events still go out under the old player.
  // The last comes from Dispose, after which a player change adds nothing.
  EXPECT_THAT(calls, ElementsAre("upload", "ZRKAccountId=new", "JyvPlayerId=new", "upload"));
}

TEST_F(AnalyticsTest, SessionsThatTheDeviceClosesOnItsOwnThreadReachTheHistogram) {
  Start(NewBuilder().WithAnalytics("app").WithTelemetry({.FlushInterval = 1000, .SamplingRate = 1}));
  // Captures a copy of the listener, so the call can still be made once the platform is gone.
  const auto closeSession = [listener = phone->Analytics->Started.Get()->Listener] {
    listener.Call("OnSessionClosed", 1500.0);
  };
  phone->Callbacks->Post(closeSession);
  phone->Callbacks->Post(closeSession);
  Settle();
  RunFor(2s);
  // Two sessions of 1500.0 give the sum 3000.0 and the count 2.
  EXPECT_THAT(backEnd.RequestsTo("POST /v1/metrics").at(0).Body,
              AllOf(HasSubstr("session_duration"), HasSubstr(R"("sum":3000.0,"count":2)")));

  // The library may close one while the SDK goes.
  phone->Callbacks->Post(closeSession);
  platform.reset();
  Settle();
}

TEST_F(AnalyticsTest, TheEngineListenerServesItsFirstObserverWhileThatLives) {
  auto observer = std::make_shared<StrictMock<MockEngineObserver>>();
  const auto latecomer = std::make_shared<StrictMock<MockEngineObserver>>();
  AnalyticsEngineListener::CreateWithObserver(observer);
  // latecomer has no expectations, so any call to it would fail.
  AnalyticsEngineListener::CreateWithObserver(latecomer);
  EXPECT_CALL(*observer, OnStart());
  EXPECT_CALL(*observer, OnPause(true));
  RunFrames(2);
  application->SetPaused(true);
  // If the listener kept the observer alive, the next line would bring it an unexpected
  // OnPause(false).
  observer.reset();
  application->SetPaused(false);
}

}  // namespace
}  // namespace Testing
