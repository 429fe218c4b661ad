/*
 * Pins down how dates and time spans are parsed, compared and written. Parsing yields an optional,
 * so each table of bad text expects an empty result, and the good forms are checked by writing
 * them out again. Equality is by instant, which is why the zone needs checks of its own.
 */
#include <limits>

#include <gtest/gtest.h>

#include "base/DateTime.h"

namespace Base {
namespace {

using namespace std::chrono_literals;

TEST(DateTimeTest, ReadsIsoTextAndWritesItsShortestForm) {
  // Trailing zeros of a fraction are dropped, and digits past the seventh are cut rather than
  // rounded: .000000199 becomes .0000001.
  const std::pair<const char*, const char*> cases[] = {
      {"0001-01-01T00:00:00", "0001-01-01T00:00:00"},
      {"2024-02-29", "2024-02-29T00:00:00"},
      {"2024-03-05T07:08Z", "2024-03-05T07:08:00Z"},
      {"2024-03-05T07:08:09.250Z", "2024-03-05T07:08:09.25Z"},
      {"2024-03-05T07:08:09.000000199-0330", "2024-03-05T07:08:09.0000001-03:30"},
      {"9999-12-31T23:59:59.9999999+00:00", "9999-12-31T23:59:59.9999999+00:00"},
  };
  for (const auto& [text, written] : cases) EXPECT_EQ(DateTime::Parse(text).value().ToString(), written);
}

TEST(DateTimeTest, RefusesWhatIsNoDate) {
  for (const char* text : {"", "2023-02-29", "0000-01-01", "2024-3-5", "2024-03-05T24:00:00", "2024-03-05T07:08:09.",
                           "2024-03-05T07:08:09Zx", "2024-03-05T07:08:09+1", "2024-03-05T07:08:09+01:"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
}

TEST(DateTimeTest, ComparesInstantsAcrossZones) {
  const DateTime utc = DateTime::FromUnixSeconds(1709622489);
  // 09:08:09 at two hours ahead of UTC is 07:08:09Z, the same instant as these Unix seconds.
  const DateTime local = DateTime::Local({2024, 3, 5, 9, 8, 9}, 2h);

  EXPECT_EQ(utc.ToString(), "2024-03-05T07:08:09Z");
  EXPECT_EQ(local, utc);
  EXPECT_LT(local, utc + 1s);
  EXPECT_EQ(local.UnixMilliseconds(), 1709622489000);
  EXPECT_EQ(utc.ToOffset(-8h).ToString(), "2024-03-04T23:08:09-08:00");
  // The date is that of the shifted clock: 07:08 less eight hours falls on the evening before.
  EXPECT_EQ(utc.ToOffset(-8h).ToDateString(), "2024-03-04");
}

TEST(DateTimeTest, StopsAtTheEndsOfItsRange) {
  // Results beyond the range are clamped to its first or last date instead of wrapping round.
  EXPECT_EQ(DateTime::FromUnixSeconds(std::numeric_limits<std::int64_t>::max()).Civil().Year, 9999);
  EXPECT_EQ(DateTime::FromUnixSeconds(0) + TimeSpan::min(), DateTime());
}

TEST(DateTimeTest, WritesTheStoredFormsAndReadsThemBack) {
  const DateTime time = DateTime::Utc({2024, 3, 5, 7, 8, 9, 250ms});
  EXPECT_EQ(time.ToRoundTripString(), "2024-03-05T07:08:09.2500000Z");
  EXPECT_EQ(time.WithoutFraction().ToRoundTripString(), "2024-03-05T07:08:09.0000000Z");
  // Comparing the two times alone would not notice a lost zone.
  EXPECT_EQ(DateTime::Parse(time.ToRoundTripString())->GetZone(), DateTime::Zone::Utc);
  EXPECT_EQ(DateTime::Parse(time.ToRoundTripString()), time);

  EXPECT_EQ(time.ToInvariantString(), "03/05/2024 07:08:09");
  const auto invariant = DateTime::ParseInvariant("12/31/0001 23:59:59");
  ASSERT_TRUE(invariant);
  EXPECT_EQ(invariant->GetZone(), DateTime::Zone::Unspecified);
  EXPECT_EQ(invariant->ToString(), "0001-12-31T23:59:59");
  for (const char* text : {"3/5/2024 07:08:09", "02/30/2024 00:00:00", "03/05/2024 07:08:09Z", "03/05/2024 07:08"}) {
    EXPECT_FALSE(DateTime::ParseInvariant(text)) << text;
  }
}

TEST(DateTimeTest, WritesSpansInTheConstantFormAndReadsThemBack) {
  // One tick is 100 nanoseconds, hence seven decimals. The minimum is one tick further from zero
  // than the maximum, so its digits don't fit a positive span that is negated afterwards.
  const std::pair<TimeSpan, const char*> cases[] = {
      {TimeSpan::zero(), "00:00:00"},
      {-1500ms, "-00:00:01.5000000"},
      {TimeSpan(1), "00:00:00.0000001"},
      {24h * 3 + 4h + 5min + 6s, "3.04:05:06"},
      {TimeSpan::max(), "10675199.02:48:05.4775807"},
      {TimeSpan::min(), "-10675199.02:48:05.4775808"},
  };
  for (const auto& [span, text] : cases) {
    EXPECT_EQ(FormatTimeSpan(span), text);
    EXPECT_EQ(ParseTimeSpan(text), span) << text;
  }
  EXPECT_EQ(ParseTimeSpan("00:00:00.5"), 500ms);

  for (const char* text :
       {"", "1:02:03", "00:60:00", "24:00:00", "00:00:00.", "00:00:00.12345678", "1.", "--00:00:01", "00:00:01 ",
        "10675199.02:48:05.4775808", "-10675199.02:48:05.4775809", "99999999999999999999.00:00:00"}) {
    EXPECT_FALSE(ParseTimeSpan(text)) << text;
  }
}

}  // namespace
}  // namespace Base
