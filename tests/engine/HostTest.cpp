/*
 * Checks Host's conversion between local time and UTC, its ids and its uptime. A subclass that
 * overrides UtcOffsetAt gives the conversions a known change of the clocks, and the uptime is
 * compared with /proc/uptime.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "engine/host/Host.h"

namespace Engine {
namespace {

using namespace std::chrono_literals;
using Base::DateTime;

class HostWithSummerTime : public Host {
 public:
  std::chrono::minutes UtcOffsetAt(DateTime instant) const override {
    // At 01:00 UTC the local clock jumps from 02:00 to 03:00.
    return instant < DateTime::Utc({2024, 3, 31, 1}) ? 1h : 2h;
  }
};

TEST(HostTest, ALocalReadingNextToAChangeOfTheClocksFindsItsInstant) {
  const HostWithSummerTime host;

  // 01:30 lies before the jump, so one hour comes off; 03:30 lies after it, so two do.
  EXPECT_EQ(host.ToUtc(DateTime::Unspecified({2024, 3, 31, 1, 30})).ToString(), "2024-03-31T00:30:00Z");
  EXPECT_EQ(host.ToUtc(DateTime::Unspecified({2024, 3, 31, 3, 30})).ToString(), "2024-03-31T01:30:00Z");
  EXPECT_EQ(host.ToLocal(DateTime::Utc({2024, 3, 31, 1, 30})).ToString(), "2024-03-31T03:30:00+02:00");
}

TEST(HostTest, IdsAreRandomUuids) {
  Host host;

  EXPECT_THAT(host.NewGuid(),
              testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
  EXPECT_NE(host.NewGuid(), host.NewGuid());
}

TEST(HostTest, TheUptimeIsTheSystemsTimeSinceBoot) {
  const auto systemUptime = [] {
    double seconds = 0;
    std::ifstream("/proc/uptime") >> seconds;
    return std::chrono::duration<double>(seconds);
  };
  const Host host;

  // The readings before and after bracket the uptime, with slack for the hundredths that
  // /proc/uptime shows.
  const auto before = systemUptime();
  const Base::TimeSpan uptime = host.Uptime();
  const auto after = systemUptime();
  EXPECT_GE(uptime, before - 10ms);
  EXPECT_LE(uptime, after + 10ms);
}

}  // namespace
}  // namespace Engine
