/*
 * Checks the order and equality of leaderboard entries, the conversions between entries with
 * typed, untyped and no metadata, and the exception for unknown failures.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "API/Leaderboards/Entity.h"
#include "API/Leaderboards/LeaderboardException.h"

namespace Corvana::Platform::Leaderboards {
namespace {

using testing::ElementsAre;
using testing::ThrowsMessage;

struct Badge {
  int Level = 0;

  // Ties the JSON key "level" to the member, which lets untyped metadata be converted into a
  // Badge.
  static constexpr auto Fields = std::tuple{Base::Key{"level", &Badge::Level}};

  bool operator==(const Badge&) const = default;
};

TEST(LeaderboardEntityTest, EntriesAreOrderedByTheirIdsAlone) {
  std::vector<Entity<Badge>> entries{{"a", 1, 1, {1}}, {"B", 2, 2, {2}}, {"a", 3, 3, {3}}};
  // Capital letters sort before small ones, so "B" comes first. The sort is stable, so the two
  // entries with id "a" must keep their given order.
  std::ranges::stable_sort(entries);
  EXPECT_THAT(entries,
              ElementsAre(Entity<Badge>{"B", 2, 2, {2}}, Entity<Badge>{"a", 1, 1, {1}}, Entity<Badge>{"a", 3, 3, {3}}));
  // Equivalent in order but not equal: code that looks for duplicates must not take one for the
  // other.
  EXPECT_TRUE(std::is_eq(entries[1] <=> entries[2]));
  EXPECT_NE(entries[1], entries[2]);
}

TEST(LeaderboardEntityTest, TheFormsConvertIntoEachOther) {
  const Entity<> plain{"a", 5, 2};
  const Entity<Base::JsonValue> untyped = plain;
  // Missing metadata becomes an empty object, from which the Badge below gets its default level of
  // 0.
  EXPECT_EQ(untyped.Metadata.ToString(), "{}");
  EXPECT_EQ(Entity<>(untyped), plain);
  EXPECT_EQ(Entity<Badge>(untyped), (Entity<Badge>{"a", 5, 2, {0}}));

  const Entity<Base::JsonValue> received{"b", 7, 1, Base::ParseJson(R"({"level":4})")};
  EXPECT_EQ(Entity<Badge>(received), (Entity<Badge>{"b", 7, 1, {4}}));
  EXPECT_EQ(Entity<Badge>(Entity<Base::JsonValue>{"c"}).Metadata, Badge());
  // Metadata that is present but is an array, not an object, is an error and gives no default.
  EXPECT_THROW(std::ignore = Entity<Badge>(Entity<Base::JsonValue>{"d", 0, 0, Base::ParseJson("[1]")}),
               Base::JsonError);
  EXPECT_EQ(Entity<>(Entity<Badge>{"e", 1, 1, {9}}), (Entity<>{"e", 1, 1}));
}

TEST(LeaderboardEntityTest, AnUnknownFailureKeepsItsStatusAndSaysWhy) {
  LeaderboardException failure = LeaderboardException::Unknown("M", 503);
  EXPECT_EQ(failure.StatusCode(), 503);
  EXPECT_STREQ(failure.what(), "unknown error\nM");
  EXPECT_EQ(failure.InnerException(), nullptr);
  failure.SetStatusCode(502);
  EXPECT_EQ(failure.StatusCode(), 502);
}

}  // namespace
}  // namespace Corvana::Platform::Leaderboards
