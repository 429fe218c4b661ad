/*
 * Checks what the logger writes to the console and ships to the back end, and what telemetry
 * exports as metrics. The fixture does not start the SDK, because tests choose their own log
 * level, remote logging or sampling first. Shipping and export depend on time, so a test logs or
 * counts, moves on with RunFor, and then reads the recorded requests. The last test ends a child
 * process to see the fatal entry.
 */
#include <iostream>
#include <thread>

#include <nlohmann/json.hpp>

#include "API/Logging/IPlatformLogger.h"
#include "API/Telemetry/IPlatformTelemetry.h"
#include "base/Base64.h"
#include "base/Json.h"
#include "tests/support/base/OutsideText.h"
#include "tests/support/sdk/SdkTest.h"

namespace Corvana::Platform {
namespace {

using namespace Testing;
using namespace testing;

class ReportingTest : public SdkTest {
 protected:
  std::vector<std::string> LogBatches() {
    std::vector<std::string> batches;
    for (const auto& request : backEnd.RequestsTo("POST /v1/flush")) {
      // A request body is a JSON string that holds Base64 text, so the JSON layer comes off first.
      // The result has one batch per flush request, in the order they were sent.
      batches.push_back(*Base::FromBase64(Base::FromJsonText<std::string>(request.Body)));
    }
    return batches;
  }
};

TEST_F(ReportingTest, TheConsoleGetsWhatPassesTheLevelAndAMalformedFormatAsItIs) {
  Start(NewBuilder().WithLoggerOptions({.LogLevel = PlatformLogLevel::Error}));
  platform->Logger().LogWarning("dropped");
  platform->Logger().LogError("{0} left", 3);
  // This format cannot be parsed, and it is logged unchanged instead of throwing at the caller. In
  // the entry before it, TestBody is the function that GoogleTest makes of a test's body.
  platform->Logger().LogError("{1} {", 3);
  EXPECT_THAT(console.TakeWarnings(), IsEmpty());
  EXPECT_THAT(
      console.TakeErrors(),
      ElementsAre(AllOf(StartsWith("3 left\n{"), HasSubstr(R"("FunctionName": "TestBody")")), StartsWith("{1} {\n")));
}

TEST_F(ReportingTest, NoValueNorExceptionCanForgeOrFloodALineOfTheConsoleOrTheRemoteLog) {
  Start(NewBuilder().WithLoggerOptions({.LogLevel = PlatformLogLevel::Warn, .RemoteLoggerOptions = {true, 0}}));
  for (const auto& text : OutsideTexts()) {
    // A message of ours may span lines; what it quotes may not.
    platform->Logger().LogWarning("Billing said {0}. Response:\n{1}\n", text, 7);
    platform->Logger().LogError(std::make_exception_ptr(std::runtime_error(text)), "It failed.");
  }
  RunFor(0.3s);

  auto logged = console.TakeWarnings();
  std::ranges::copy(console.TakeErrors(), std::back_inserter(logged));
  ExpectLinesOfOurs(logged);
  // In the raw string \n and \r are visible characters: the breaks inside the quoted value were
  // escaped. The breaks around 7 belong to the message's own format and stay real.
  EXPECT_THAT(logged, Contains(StartsWith(R"(Billing said line break\nerror: forged\r\nerror: forged. Response:)"
                                          "\n7\n")));
  std::vector<std::string> shipped;
  for (const auto& batch : LogBatches()) {
    const auto document = Base::ParseJson(batch);
    for (const auto& entry : document.at("messages")) {
      shipped.push_back(entry.at("message").get<std::string>());
      // Entries logged without an exception have a null here. Exception texts come from outside
      // too, so they go through the same check as the messages.
      if (!entry.at("error_message").is_null()) shipped.push_back(entry.at("error_message").get<std::string>());
    }
  }
  ExpectLinesOfOurs(shipped);
  EXPECT_THAT(shipped, IsSupersetOf({R"(Billing said escape\x1B[2J\x1B]0;title\x07\x9B31m. Response:)"
                                     "\n7\n",
                                     R"(not UTF-8 \xFF\xFE \xC0\xAF \xED\xA0\x80 \xE6\x9D)"}));
  // The text of five megabytes is cut, so that the whole message stays under 300 characters.
  EXPECT_THAT(shipped, Contains(AllOf(StartsWith("Billing said five megabytes xxx"), SizeIs(Lt(300)))));
}

TEST_F(ReportingTest, LogsAreShippedAtTheIntervalInTheBackgroundAndLastAtDisposal) {
  Start(NewBuilder().WithLoggerOptions({.LogLevel = PlatformLogLevel::Error, .RemoteLoggerOptions = {true, 0}}));
  auto& logger = platform->Logger();
  logger.WithField("myKey", 1).LogError("café");
  // Changes the field after the entry was logged but before it is shipped. The batch must still
  // say 1, so an entry takes its fields at the time of the call.
  logger.WithField("myKey", 2);
  RunFor(0.3s);
  EXPECT_THAT(LogBatches(), ElementsAre(AllOf(StartsWith(R"({"device_id":null,)"),
                                              HasSubstr(R"("level":"ERROR","message":"caf?","function_name")"),
                                              HasSubstr(R"("metadata":{"myKey":1})"))));

  logger.LogError("before the pause");
  // Pausing ships what is waiting, which makes the second batch. The entry logged during the pause
  // stays back for the whole second and goes out as the third after the resume.
  application->SetPaused(true);
  Settle();
  logger.LogError("paused");
  RunFor(1s);
  EXPECT_THAT(LogBatches(), SizeIs(2));
  application->SetPaused(false);
  Settle();
  RunFor(0.3s);
  EXPECT_THAT(LogBatches(), SizeIs(3));

  logger.LogError("last");
  // Disposal ships the last entry as the fourth batch. The logger may still be called afterwards,
  // but what it gets is not sent.
  platform->Dispose();
  logger.LogError("too late");
  RunFor(1s);
  EXPECT_THAT(LogBatches(), ElementsAre(_, _, _, HasSubstr("last")));
}

TEST_F(ReportingTest, MetricsAreExportedAsOpenTelemetryDeltas) {
  Start(NewBuilder().WithTelemetry({.FlushInterval = 1000, .SamplingRate = 1}));
  auto& metrics = platform->Telemetry().Metrics();
  const auto counter = metrics.CreateCounter("Requests Total", "d", "Count");
  // The bounds are given out of order and exported as 5, 10, 20. A bound belongs to the bucket
  // below it: 5 falls in the first, 7 in the second, none in the third and 25 beyond the last,
  // which gives [1,1,0,1].
  const auto histogram = metrics.CreateHistogram("h", "", "", {}, {10, 5, 20});
  {
    const auto count = [&] {
      for (int i = 0; i < 500; ++i) counter->Add(1, {{"k", "Hi there!"}});
    };
    // Both threads are joined at the end of this block, so all 2 × 500 = 1000 additions are in
    // before the export.
    const std::jthread first(count), second(count);
  }
  for (const double value : {5, 7, 25}) histogram->Observe(value);
  metrics.CreateGauge("g")->Set(4);
  // The SDK puts game_id on its data points itself, so a caller may not use that label.
  EXPECT_THROW(counter->Add(1, {{"game_id", "x"}}), std::invalid_argument);
  RunFor(5s);

  const auto exports = backEnd.RequestsTo("POST /v1/metrics");
  // Five seconds pass but one export is made: as deltas, the metrics have nothing to send while
  // nothing changes.
  ASSERT_THAT(exports, SizeIs(1));
  EXPECT_THAT(
      exports[0].Body,
      StartsWith(
          R"({"resourceMetrics":[{"resource":{"attributes":[{"key":"service.name","value":{"stringValue":"p1:development"}}],"droppedAttributesCount":0},"scopeMetrics":[{"metrics":[{)"));
  for (
      const auto* piece :
      {R"({"description":"d","name":"requests_total_count","unit":"Count","sum":{"aggregationTemporality":1,)",
       R"("dataPoints":[{"asDouble":1000,"attributes":[{"key":"game_id","value":{"stringValue":"p1"}},)",
       R"("hi_there_"}}],"startTimeUnixNano":1709622489100000000,"timeUnixNano":1709622489100000000}],"isMonotonic":true)",
       R"("sum":37.0,"count":3,"min":5.0,"max":25.0,"explicitBounds":[5.0,10.0,20.0],"bucketCounts":[1,1,0,1])",
       R"("gauge":{"aggregationTemporality":1,"dataPoints":[{"asDouble":4,)", "authentication.corvana.invalid"}) {
    EXPECT_THAT(exports[0].Body, HasSubstr(piece));
  }
}

TEST_F(ReportingTest, ARunThatIsNotSampledSendsNoMetrics) {
  // A rate above 1 does not count as sampling every run; it switches the export off.
  Start(NewBuilder().WithTelemetry({.FlushInterval = 1000, .SamplingRate = 1.5}));
  RunFor(3s);
  EXPECT_THAT(backEnd.RequestsTo("POST /v1/metrics"), IsEmpty());
}

TEST_F(ReportingTest, AnUnhandledExceptionIsLogged) {
  Start();
  Base::Console::CallAndReport([] { throw std::runtime_error("boom"); });
  EXPECT_THAT(console.TakeErrors(), Contains(HasSubstr(R"("ErrorMessage": "boom")")));
}

TEST_F(ReportingTest, CustomFieldsMayBeSetWhileAnotherThreadLogs) {
  Start(NewBuilder().WithLoggerOptions({.LogLevel = PlatformLogLevel::Error}));
  constexpr int Entries = 50;
  std::thread setter([this] {
    for (int field = 0; field < Entries; ++field) platform->Logger().WithField(std::to_string(field), field);
  });
  for (int entry = 0; entry < Entries; ++entry) platform->Logger().LogError("entry");
  setter.join();
  Settle();
  EXPECT_THAT(console.TakeErrors(), SizeIs(Entries));
}

TEST_F(ReportingTest, AnExceptionThatEndsTheProcessIsLoggedAsFatal) {
  // A fork would copy the locks of the device's thread.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto crash = [this] {
    Start();
    // A death test matches what the child writes to stderr, so the console is led there for as
    // long as echo lives.
    const auto echo = Base::Console::Redirect([](auto, std::string_view line) { std::cerr << line; });
    try {
      throw std::runtime_error("boom");
    } catch (const std::exception&) {
      // Ending the process this way runs no destructors, so the folder has to be removed by hand
      // before it.
      std::filesystem::remove_all(dataFolder / "");
      std::terminate();
    }
  };
  EXPECT_DEATH(crash(), "FATAL.*boom");
}

}  // namespace
}  // namespace Corvana::Platform
