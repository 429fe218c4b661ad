/*
 * Checks how trusted time is gained, kept across restarts and lost again, with a simulated device
 * clock, a scripted HTTP back end and local NTP servers. The first read of SafeDateTime starts the
 * syncs. An answer then becomes an offset to the device's clock at the next frame, and the offset,
 * the boot instant and the latest valid time go to the stored settings, where a later run picks
 * them up. A frame moves simulated time by 20 ms, while NTP exchanges run in real time on a
 * network thread, so those tests poll for an outcome before they go on.
 */
#include <thread>

#include <fmt/ranges.h>

#include "API/SafeDateTime/SafeDateTime.h"
#include "Runtime/Services/SafeDateTime/HttpClock.h"
#include "Runtime/Services/SafeDateTime/Jyv/BootTimePlugin.h"
#include "Runtime/Services/SafeDateTime/Jyv/HTTPClock.h"
#include "Runtime/Services/SafeDateTime/Jyv/NtpClock.h"
#include "Runtime/Services/SafeDateTime/NtpClock.h"
#include "Runtime/Services/SafeDateTime/SafeDateTimeEngineListener.h"
#include "base/Mutex.h"
#include "device/Phone.h"
#include "engine/storage/StoredSettings.h"
#include "tests/support/EngineTest.h"
#include "tests/support/NtpServer.h"

namespace Base {
// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stand in the namespace of
// DateTime. Failed comparisons then show readable times.
inline void PrintTo(const DateTime& time, std::ostream* out) { *out << time.ToString(); }
}  // namespace Base

namespace Testing {
namespace {

using Base::DateTime;
using Corvana::Services::SafeDateTime;
using Corvana::Services::DateTime::SafeDateTimeClockSyncData;
using Corvana::Services::DateTime::SntpClient;
using namespace testing;

constexpr auto TimeRoute = "GET time.corvana.invalid/";
constexpr auto OffsetKey = "SafeDateTime_ServerOffset";
constexpr auto LatestValidTimeKey = "SafeDateTime_LatestValidTime";
constexpr auto BootKey = "SafeDateTimeBoot";

/// What the time endpoint says: 2024-03-05T07:30:00Z, some 22 minutes after the device's clock.
const DateTime ServerTime = DateTime::FromUnixSeconds(1709623800);
// The blank and the newline around the number are deliberate: the clocks have to accept them.
const std::string ServerAnswer = " 1709623800\n";

class SafeDateTimeTest : public EngineTest {
 protected:
  // The request stays open until a test answers it, so each test decides at which simulated
  // instant the HTTP time arrives.
  SafeDateTimeTest() { backEnd.On(TimeRoute, NoAnswerYet()); }

  static std::optional<std::string> Stored(std::string_view key) {
    return Engine::StoredSettings::Current().GetText(key);
  }

  /// Starts trusted time, and has the time endpoint answer the sync at the listener's start.
  void StartAndSync() {
    // The value doesn't matter here; the read itself starts trusted time. The frame after it lets
    // the request go out, so that there is one to answer.
    std::ignore = SafeDateTime::UtcNow();
    RunFrames();
    backEnd.Answer(TimeRoute, Http(200, ServerAnswer));
    RunFrames();
    // A fatal assertion needs a function that returns void, and it ends only this helper, not the
    // test that called it.
    ASSERT_TRUE(SafeDateTime::Validated());
  }

  /// Time servers at these addresses, all on the port of this server.
  void UseTimeServers(const std::vector<std::string>& addresses, const NtpServer& server) {
    settings = settings.OverriddenBy(
        fmt::format(R"({{"NtpServers":["{}"],"NtpPort":{}}})", fmt::join(addresses, R"(",")"), server.Port()));
    // The new settings are in place before the new run begins. The HTTP route is then left open
    // again, so that it can't decide the time before the NTP exchange under test.
    Restart();
    backEnd.On(TimeRoute, NoAnswerYet());
  }

  /// For what the network thread does in real time, while no frame runs.
  [[nodiscard]] static bool Eventually(const std::function<bool()>& condition) {
    // Real time, because simulated time stands still while this loop waits. The limit only bounds
    // a failing test; a condition that already holds returns at once.
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!condition()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::yield();
    }
    return true;
  }
};

/// An NTP clock of its own, which tells how each of its syncs ended.
class ClockTest : public SafeDateTimeTest {
 protected:
  struct Clock {
    Clock() {
      // The outcome may arrive on the network thread while the test's thread reads the list, hence
      // the lock on both sides.
      Ntp.OnFinishSync = [this](const SafeDateTimeClockSyncData& outcome) {
        const Base::MutexLock lock(Mutex);
        Outcomes.push_back(outcome);
      };
    }

    /// Syncs, and waits for the outcome.
    SafeDateTimeClockSyncData Sync() {
      // The expected count is taken before the sync starts; taken later, it could already include
      // the new outcome, and the wait would then run to its deadline.
      const std::size_t count = Count() + 1;
      Ntp.Sync();
      EXPECT_TRUE(Eventually([&] { return Count() == count; }));
      // Locked only after the wait, since Count takes the same lock and the callback needs it to
      // add the outcome.
      const Base::MutexLock lock(Mutex);
      return Outcomes.back();
    }

    std::size_t Count() {
      const Base::MutexLock lock(Mutex);
      return Outcomes.size();
    }

    Base::Mutex Mutex;
    std::vector<SafeDateTimeClockSyncData> Outcomes;
    // Declared last and therefore destroyed first, while the mutex and the list that its callback
    // uses still exist.
    Corvana::Services::DateTime::Clock::NtpClock Ntp;
  };

  static std::string MessageOf(const SafeDateTimeClockSyncData& outcome) { return outcome.Message.value_or(""); }
};

TEST_F(SafeDateTimeTest, AFirstStartTrustsNothingUntilAClockAnswers) {
  // Taken before the first read starts trusted time. Until a clock answers, time stands still at
  // this instant, even though ten frames move the device's clock by 200 ms.
  const DateTime firstRead = host.UtcNow();
  EXPECT_FALSE(SafeDateTime::Validated());
  EXPECT_EQ(SafeDateTime::UtcNow(), firstRead);
  RunFrames(10);
  EXPECT_EQ(SafeDateTime::UtcNow(), firstRead);
  EXPECT_EQ(Stored(OffsetKey), std::nullopt);
  EXPECT_THAT(backEnd.RequestsTo(TimeRoute), SizeIs(1));
  // This test sets no time servers of its own, so the NTP side fails on the lookup of the
  // configured name and only the HTTP answer can confirm the time.
  EXPECT_THAT(console.TakeWarnings(),
              ElementsAre("Exception occurred acquiring NTP server: Host not found (authoritative)"));

  backEnd.Answer(TimeRoute, Http(200, ServerAnswer));
  RunFrames();
  EXPECT_TRUE(SafeDateTime::Validated());
  // The answer is applied in the frame after it, which adds that frame's 20 ms. Five more frames
  // make it 120 ms.
  EXPECT_EQ(SafeDateTime::UtcNow(), ServerTime + 20ms);
  RunFrames(5);
  EXPECT_EQ(SafeDateTime::UtcNow(), ServerTime + 120ms);

  // The device's clock read 07:08:09.20 when the answer came, five hours after the device started.
  EXPECT_EQ(Stored(OffsetKey), "00:21:50.8000000");
  EXPECT_EQ(Stored(LatestValidTimeKey), "2024-03-05T07:30:00.0200000Z");
  EXPECT_EQ(Stored(BootKey), "03/05/2024 02:08:09");

  // A second listener is refused with a warning.
  Corvana::Services::DateTime::SafeDateTimeEngineListener::Create();
  EXPECT_THAT(console.TakeWarnings(), ElementsAre("A SafeDateTime Listener has already been created"));
}

TEST_F(SafeDateTimeTest, ARestartTrustsTheStoredOffsetWhileTheBootInstantStays) {
  StartAndSync();
  // Moving the clock shifts the boot instant, which is the clock less the uptime, by the same
  // amount. Less than ten seconds either way still counts as the same boot: 9999 ms is trusted, 10
  // s is not.
  const std::pair<Base::TimeSpan, bool> cases[] = {{0s, true},   {9999ms, true}, {-9999ms, true},
                                                   {10s, false}, {-10s, false},  {2h, false}};
  for (const auto& [moved, isTrusted] : cases) {
    SCOPED_TRACE(Base::FormatTimeSpan(moved));
    host.MoveClock(moved);
    Restart();
    backEnd.On(TimeRoute, NoAnswerYet());
    // Counted before the first read, which starts this run's sync. A trusted stored offset doesn't
    // spare the request: each run sends one.
    const std::size_t syncs = backEnd.RequestsTo(TimeRoute).size();

    EXPECT_EQ(SafeDateTime::Validated(), isTrusted);
    if (isTrusted) {
      // A trusted run goes on from the device's clock as it reads now, so a tolerated shift shows
      // up in the trusted time as well.
      EXPECT_EQ(SafeDateTime::UtcNow(), host.UtcNow() + Base::ParseTimeSpan(Stored(OffsetKey).value()).value());
    } else {
      // Without a trusted offset the time stands at the last valid one that was stored.
      EXPECT_EQ(SafeDateTime::UtcNow(), DateTime::Parse(Stored(LatestValidTimeKey).value()));
    }
    RunFrames();
    EXPECT_THAT(backEnd.RequestsTo(TimeRoute), SizeIs(syncs + 1));
    // Undone so that the shifts don't add up from case to case.
    host.MoveClock(-moved);
  }
}

TEST_F(SafeDateTimeTest, AReadWhileQuittingLeavesTheNextRunToStartAnew) {
  StartAndSync();
  std::optional<DateTime> readWhileQuitting;
  // The handler reads the time in the middle of quitting, and has to get the same value as a read
  // just before, since no frame runs in between.
  const Base::Subscription quitting =
      application->Quitting.Subscribe([&readWhileQuitting] { readWhileQuitting = SafeDateTime::UtcNow(); });
  const DateTime now = SafeDateTime::UtcNow();
  application->Quit();
  EXPECT_EQ(readWhileQuitting, now);

  // An hour's shift makes the stored offset unusable, so the read after the restart shows which
  // latest valid time the ended run left behind.
  host.MoveClock(1h);
  Restart();
  EXPECT_FALSE(SafeDateTime::Validated());
  EXPECT_EQ(SafeDateTime::UtcNow(), now);
}

TEST_F(SafeDateTimeTest, AClockSetWhilePausedStopsTheTimeUntilTheNextResumeSyncs) {
  StartAndSync();
  RunFrames(5);
  application->SetPaused(true);
  const DateTime confirmed = SafeDateTime::UtcNow();
  // Set back during the pause, so the resume finds a boot instant an hour earlier than the
  // confirmed one and drops the validation.
  host.MoveClock(-1h);
  application->SetPaused(false);

  EXPECT_FALSE(SafeDateTime::Validated());
  EXPECT_EQ(SafeDateTime::UtcNow(), confirmed);
  RunFrames(5);
  EXPECT_EQ(SafeDateTime::UtcNow(), confirmed);
  EXPECT_EQ(Stored(LatestValidTimeKey), confirmed.ToRoundTripString());
  // Still the one request from the start: the resume that notices the change sends none. The next
  // pause and resume brings the second.
  EXPECT_THAT(backEnd.RequestsTo(TimeRoute), SizeIs(1));

  application->SetPaused(true);
  application->SetPaused(false);
  ASSERT_THAT(backEnd.RequestsTo(TimeRoute), SizeIs(2));
  backEnd.Answer(TimeRoute, Http(200, ServerAnswer));
  RunFrames();
  EXPECT_TRUE(SafeDateTime::Validated());
  EXPECT_EQ(SafeDateTime::UtcNow(), ServerTime + 20ms);
  // The new sync stores the boot instant by the changed clock, an hour before the earlier
  // 02:08:09.
  EXPECT_EQ(Stored(BootKey), "03/05/2024 01:08:09");
}

TEST_F(SafeDateTimeTest, TheLastValidTimeIsSavedEveryTenMinutes) {
  StartAndSync();
  const auto saved = Stored(LatestValidTimeKey);

  // Nine minutes and a frame are too short for a save; the further minute takes the total past
  // ten.
  host.PassTime(9min);
  RunFrames();
  EXPECT_EQ(Stored(LatestValidTimeKey), saved);
  host.PassTime(1min);
  RunFrames();
  EXPECT_EQ(Stored(LatestValidTimeKey), SafeDateTime::UtcNow().ToRoundTripString());
}

TEST_F(SafeDateTimeTest, TheHttpClockTakesOnlyADecimalUnixTime) {
  // Each answer is paired with the error it must cause, or with none for a valid time. A sign and
  // surrounding blanks are allowed, an exponent or a second sign is not, and 253402300800 is the
  // first second of the year 10000, past the last date accepted. The long text has 1001 bytes, of
  // which 200 are shown and 801 counted.
  const std::pair<Engine::WebResponse, std::optional<std::string>> cases[] = {
      {Http(200, "\t+1709623800 "), std::nullopt},
      {Http(200, "1.7e9"), "failed to parse text to date 1.7e9"},
      {Http(200, "+-5"), "failed to parse text to date +-5"},
      {Http(200, "253402300800"), "failed to parse text to date 253402300800"},
      // What the body says stays inside the one line, and a long one is cut.
      {Http(200, "12\n[ERROR] forged\x1B[2J\\"), R"(failed to parse text to date 12\n[ERROR] forged\x1B[2J\\)"},
      {Http(200, std::string(1000, '7') + "x"),
       "failed to parse text to date " + std::string(200, '7') + " [and 801 more bytes]"},
      {Http(200, std::string(5 << 20, '7')), "The answer is too large"},
      {Http(500, "1709623800"), "HTTP status 500"},
      {Offline(), "Cannot resolve the host"},
  };
  Corvana::Services::DateTime::Clock::HttpClock clock;
  std::vector<SafeDateTimeClockSyncData> outcomes;
  clock.OnFinishSync = [&outcomes](const SafeDateTimeClockSyncData& outcome) { outcomes.push_back(outcome); };
  for (const auto& [answer, error] : cases) {
    SCOPED_TRACE(answer);
    backEnd.On(TimeRoute, answer);
    clock.Sync();
    // Sync clears the readiness at once, which matters in the second case, where the clock was
    // ready from the first.
    EXPECT_FALSE(clock.IsReady());
    RunFrames(2);

    ASSERT_THAT(outcomes, SizeIs(1));
    EXPECT_EQ(outcomes[0].Success, !error);
    EXPECT_EQ(clock.IsReady(), !error);
    EXPECT_EQ(
        outcomes[0].Message,
        error ? std::optional("[SafeDateTime] HttpClock - error while getting remote clock: " + *error) : std::nullopt);
    if (!error) EXPECT_EQ(clock.GetServerTime(), ServerTime);
    outcomes.clear();
  }

  // Its requests end with its object.
  backEnd.On(TimeRoute, NoAnswerYet());
  clock.Sync();
  // Destroying the object drops the open request without an outcome, and the later Sync sends
  // nothing. That leaves one request for each case and the one that was open.
  Find("HttpClock")->Destroy();
  RunFrames();
  backEnd.Answer(TimeRoute, Http(200, ServerAnswer));
  clock.Sync();
  RunFrames(2);
  EXPECT_THAT(outcomes, IsEmpty());
  EXPECT_FALSE(clock.IsReady());
  EXPECT_THAT(backEnd.RequestsTo(TimeRoute), SizeIs(std::size(cases) + 1));
}

TEST_F(SafeDateTimeTest, TheHttpTimeKeepsTheTimeItWaitedForItsFrame) {
  std::ignore = SafeDateTime::UtcNow();
  RunFrames();
  backEnd.Answer(TimeRoute, Http(200, ServerAnswer));
  // The answer waits five seconds for its frame. The offset is taken from the clock at arrival, so
  // the wait counts as elapsed time; taken at the frame, it would leave the trusted time five
  // seconds behind.
  host.PassTime(5s);
  RunFrames();

  // The device's clock read 07:08:09.02 when the answer came.
  EXPECT_EQ(Stored(OffsetKey), "00:21:50.9800000");
  EXPECT_EQ(SafeDateTime::UtcNow(), ServerTime + 5s + 20ms);
}

TEST_F(SafeDateTimeTest, TheNtpTimeWinsAndKeepsTheTimeItWaitedForItsFrame) {
  NtpServer server;
  // All entries lead to the same server, so whichever one the sync asks, the request arrives
  // there.
  UseTimeServers(std::vector<std::string>(10, "127.0.0.1"), server);
  std::ignore = SafeDateTime::UtcNow();
  RunFrames();
  ASSERT_TRUE(Eventually([&server] { return server.WaitingCount() == 1; }));

  server.AnswerOldest(NtpServer::AnswerGiving(ServerTime + 250ms));
  // Without this wait the frame could run before the network thread has delivered the time.
  ASSERT_TRUE(Eventually([] { return SafeDateTime::NtpClock().IsReady(); }));
  host.PassTime(5s);
  // A valid answer, one second into 1970, so a trusted time taken from HTTP would be unmistakable.
  backEnd.Answer(TimeRoute, Http(200, "1"));
  RunFrames();

  EXPECT_TRUE(SafeDateTime::Validated());
  EXPECT_EQ(SafeDateTime::UtcNow(), ServerTime + 250ms + 5s + 20ms);
  NtpServer::Packet request(SntpClient::PacketSize);
  // In the NTP header 0x23 is version 4 in client mode, with no leap warning. The rest of the
  // request stays zero, so it tells the server nothing of the device's clock.
  request[0] = 0x23;
  EXPECT_THAT(server.Requests(), ElementsAre(request));
}

TEST_F(ClockTest, EachSyncAsksTheNextServerStartingWithTheSecond) {
  NtpServer server("127.0.0.2");
  // The server listens on the second address only. The syncs therefore go to the second, the first
  // and again the second, which gives success, refusal, success and two requests received.
  UseTimeServers({"127.0.0.1", "127.0.0.2"}, server);
  server.AnswerWith(NtpServer::AnswerGiving(ServerTime));
  Clock clock;

  EXPECT_EQ(clock.Sync().ToString(), "SyncData: success = True, message = , exception:\n");
  EXPECT_TRUE(clock.Ntp.IsReady());
  EXPECT_EQ(clock.Ntp.GetServerTime(), ServerTime);
  // No frame has run since the sync, so the uptime at arrival is still the current one.
  EXPECT_EQ(clock.Ntp.GetReceivedAt(), host.Uptime());

  // Nobody listens on the first address.
  const SafeDateTimeClockSyncData refused = clock.Sync();
  EXPECT_FALSE(refused.Success);
  EXPECT_EQ(MessageOf(refused), "[SafeDateTime] NtpClock - error while getting remote clock: Connection refused");
  EXPECT_EQ(refused.ToString(),
            "SyncData: success = False, message = [SafeDateTime] NtpClock - error while getting remote clock: "
            "Connection refused, exception:\nConnection refused");
  EXPECT_FALSE(clock.Ntp.IsReady());

  EXPECT_TRUE(clock.Sync().Success);
  EXPECT_THAT(server.Requests(), SizeIs(2));
}

TEST_F(ClockTest, AnAnswerThatGivesNoTimeLeavesTheClockNotReady) {
  NtpServer server;
  UseTimeServers({"127.0.0.1"}, server);
  Clock clock;
  const NtpServer::Packet good = NtpServer::AnswerGiving(ServerTime);
  const auto changed = [&good](std::size_t index, std::uint8_t value) {
    NtpServer::Packet packet = good;
    packet[index] = value;
    return packet;
  };
  NtpServer::Packet noTime = good;
  // Bytes 40 to 47 hold the transmit time, and all zeros there mean that none is given.
  std::fill(noTime.begin() + 40, noTime.end(), 0);

  // In turn: one byte short, client mode instead of server mode, a leap indicator of 3 for an
  // unsynchronized clock, stratum 0, stratum 16, and no transmit time.
  for (const NtpServer::Packet& answer : {NtpServer::Packet(good.begin(), good.end() - 1), changed(0, 0x23),
                                          changed(0, 0xE4), changed(1, 0), changed(1, 16), noTime}) {
    server.AnswerWith(answer);
    const SafeDateTimeClockSyncData outcome = clock.Sync();
    EXPECT_EQ(MessageOf(outcome),
              "[SafeDateTime] NtpClock - error while getting remote clock: The time server's answer holds no time.");
    EXPECT_FALSE(clock.Ntp.IsReady());
  }

  // Stratum 15 is the highest that still counts as synchronized, so it marks the accepted side of
  // the limit.
  server.AnswerWith(changed(1, 15));
  EXPECT_TRUE(clock.Sync().Success);
  EXPECT_EQ(clock.Ntp.GetServerTime(), ServerTime);
}

TEST(SntpClientTest, ReadsTheTransmitTimeToTheMillisecond) {
  NtpServer::Packet packet(SntpClient::PacketSize);
  packet[0] = 0x24;
  packet[1] = 2;
  // 3913056000 seconds since 1900, and half a second.
  for (const auto [index, value] : {std::pair{40, 0xE9}, {41, 0x3C}, {42, 0x7F}, {43, 0x00}, {44, 0x80}}) {
    packet[index] = static_cast<std::uint8_t>(value);
  }
  // The packet's seconds don't tell their era, so the reader needs a device time, here one day
  // before the answer.
  const DateTime device = DateTime::Utc({2023, 12, 31});
  EXPECT_EQ(SntpClient::ReadAnswer(packet, device), DateTime::Utc({2024, 1, 1, 0, 0, 0, 500ms}));
  // The lowest bit of the fraction is about a quarter of a nanosecond and vanishes in the
  // millisecond result.
  packet[47] = 1;
  EXPECT_EQ(SntpClient::ReadAnswer(packet, device), DateTime::Utc({2024, 1, 1, 0, 0, 0, 500ms}));
}

TEST(SntpClientTest, ReadsTheSecondsInTheEraNearestTheDevicesClock) {
  // The seconds wrap at 2036-02-07T06:28:16Z.
  const std::pair<DateTime, DateTime> cases[] = {
      {DateTime::Utc({2036, 2, 7, 6, 28, 15}), DateTime::Utc({2036, 2, 7, 6, 28, 20})},
      {DateTime::Utc({2036, 2, 7, 6, 28, 17}), DateTime::Utc({2036, 2, 7, 6, 28, 10})},
      {DateTime::Utc({2040, 7, 1, 12}), DateTime::Utc({2024, 3, 5})},
      {DateTime::Utc({2150, 1, 1}), DateTime::Utc({2149, 1, 1})},
      {DateTime::Utc({1990, 1, 1}), DateTime::Utc({2040, 1, 1})},
  };
  for (const auto& [server, device] : cases) {
    EXPECT_EQ(SntpClient::ReadAnswer(NtpServer::AnswerGiving(server), device), server) << device.ToString();
  }
}

TEST_F(ClockTest, AnAnswerAfterTheSecondsWrapIsAfterThem) {
  NtpServer server;
  UseTimeServers({"127.0.0.1"}, server);
  const DateTime later = DateTime::Utc({2040, 7, 1, 12});
  // The device's clock has to be past the wrap too, or at least near it, because it selects the
  // era of the answer.
  host.SetClock(later - 3min);
  server.AnswerWith(NtpServer::AnswerGiving(later));
  Clock clock;

  EXPECT_TRUE(clock.Sync().Success);
  EXPECT_EQ(clock.Ntp.GetServerTime(), later);
  NtpServer::Packet request(SntpClient::PacketSize);
  request[0] = 0x23;
  EXPECT_THAT(server.Requests(), ElementsAre(request));
}

TEST_F(ClockTest, ANewerSyncOrTheEndOfTheRunLeavesAnOlderExchangeNothingToTouch) {
  NtpServer server;
  UseTimeServers({"127.0.0.1"}, server);
  {
    Clock clock;
    clock.Ntp.Sync();
    ASSERT_TRUE(Eventually([&server] { return server.WaitingCount() == 1; }));
    clock.Ntp.Sync();
    ASSERT_TRUE(Eventually([&server] { return server.WaitingCount() == 2; }));

    // The older exchange gets its answer first, with a time an hour off. Only the newer one may
    // report, so there is one outcome, and it holds the right time.
    server.AnswerOldest(NtpServer::AnswerGiving(ServerTime - 1h));
    server.AnswerOldest(NtpServer::AnswerGiving(ServerTime));
    ASSERT_TRUE(Eventually([&clock] { return clock.Count() == 1; }));
    EXPECT_EQ(clock.Ntp.GetServerTime(), ServerTime);
  }

  std::ignore = SafeDateTime::UtcNow();
  RunFrames();
  ASSERT_TRUE(Eventually([&server] { return server.WaitingCount() == 1; }));
  // Ends the run while its exchange still waits for an answer, so a late one must find nothing to
  // act on.
  application.reset();
  server.AnswerWith(NtpServer::AnswerGiving(ServerTime));

  Restart();
  // The new run has no clock until Validated, in the next line, starts trusted time.
  EXPECT_EQ(Find("HttpClock"), nullptr);
  EXPECT_FALSE(SafeDateTime::Validated());
  EXPECT_NE(Find("HttpClock"), nullptr);
  RunFrames();
  ASSERT_TRUE(Eventually([] { return SafeDateTime::NtpClock().IsReady(); }));
  RunFrames();
  EXPECT_EQ(SafeDateTime::UtcNow(), ServerTime + 20ms);
}

TEST_F(SafeDateTimeTest, TheOlderClocksTellOnlyOfATimeAndWarnOfAFailedRequest) {
  NtpServer server("127.0.0.2");
  UseTimeServers({"127.0.0.1", "127.0.0.2"}, server);
  server.AnswerWith(NtpServer::AnswerGiving(ServerTime));
  Jyv::Core::Ntp::NtpClock ntp;
  // Atomic because the network thread may raise it while the test polls.
  std::atomic<int> ntpReadyCount = 0;
  ntp.OnReady = [&ntpReadyCount] { ++ntpReadyCount; };
  ntp.Sync();
  ASSERT_TRUE(Eventually([&] { return ntpReadyCount == 1; }));
  EXPECT_TRUE(ntp.Ready());
  EXPECT_EQ(ntp.ServerTime(), ServerTime);
  // This sync goes to the first address, where nobody listens. Readiness falls at once, without
  // waiting for the refusal.
  ntp.Sync();
  EXPECT_FALSE(ntp.Ready());

  Jyv::Core::Ntp::HTTPClock http;
  int httpReadyCount = 0;
  http.OnReady = [&httpReadyCount] { ++httpReadyCount; };
  // Hides the fixture's host for the rest of the test; the HTTP sync runs on this behavior.
  auto& host = AddObject().Add<Corvana::Services::DateTime::EmptyBehavior>();
  for (const auto& [answer, isReady] :
       {std::pair{Http(200, ServerAnswer), true}, {Http(200, "soon"), false}, {Http(200, "\nsoon\n"), false}}) {
    backEnd.On(TimeRoute, answer);
    http.Sync()(host).Forget();
    RunFrames(2);
    EXPECT_EQ(http.IsReady(), isReady);
  }
  EXPECT_EQ(httpReadyCount, 1);
  // The two failed syncs took the readiness but left the last time in place.
  EXPECT_EQ(http.GetServerTime(), ServerTime);
  EXPECT_THAT(console.TakeWarnings(),
              IsSupersetOf({"Core: error while getting remote clock: failed to parse text to date soon",
                            R"(Core: error while getting remote clock: failed to parse text to date \nsoon\n)"}));

  const Device::Phone phone;
  EXPECT_EQ(Jyv::Core::BootTimePlugin::GetUtcBootTime(), DateTime::Utc({2024, 3, 5, 2, 8, 9}));
}

}  // namespace
}  // namespace Testing
