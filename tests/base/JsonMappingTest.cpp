/*
 * Tests the mapping between JSON text and plain structs, each of which lists its keys and members
 * in a static Fields tuple. Card and Hand cover enums, optionals, dates, nested arrays and ordered
 * maps between them. The tests go from exact output, through tolerant reading, to errors that name
 * the place and to updating an existing object.
 */
#include <map>

#include <gmock/gmock.h>

#include "base/DateTime.h"
#include "base/JsonMapping.h"
#include "base/OrderedMap.h"

namespace Base {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::ThrowsMessage;

// The gap between the values tells a number written from the enum's value from one written from
// its position.
enum class Suit { Clubs = 0, Hearts = 3 };
constexpr auto NamesOf(Suit) { return EnumNames<Suit>({{Suit::Clubs, "Clubs"}, {Suit::Hearts, "Hearts"}}); }

struct Card {
  Suit Kind = Suit::Clubs;
  int Rank = 1;

  static constexpr auto Fields = std::tuple{Key{"kind", &Card::Kind}, Key{"rank", &Card::Rank}};
};

struct Hand {
  std::string PlayerId;
  std::optional<std::string> PictureURL;
  float Odds = 0;
  DateTime DealtAt;
  std::vector<Card> Cards;
  OrderedMap<std::int64_t> Chips;

  // The order of this tuple is the order in which members are written.
  static constexpr auto Fields =
      std::tuple{Key{"PlayerId", &Hand::PlayerId}, Key{"PictureURL", &Hand::PictureURL}, Key{"Odds", &Hand::Odds},
                 Key{"DealtAt", &Hand::DealtAt},   Key{"Cards", &Hand::Cards},           Key{"Chips", &Hand::Chips}};
};

TEST(JsonMappingTest, WritesMembersInTheirOrderAndReadsThemBack) {
  // The float must come out as 0.1; widened to a double first, it would show digits such as
  // 0.10000000149.
  const Hand hand{.PlayerId = "a\"b", .Odds = 0.1f, .Cards = {{Suit::Hearts, 9}}, .Chips = {{"z", 1}, {"a", -2}}};
  const std::string text = R"({"PlayerId":"a\"b","PictureURL":null,"Odds":0.1,"DealtAt":"0001-01-01T00:00:00",)"
                           R"("Cards":[{"kind":3,"rank":9}],"Chips":{"z":1,"a":-2}})";

  EXPECT_EQ(ToJsonText(hand), text);
  EXPECT_EQ(ToJsonText(FromJsonText<Hand>(text)), text);
}

TEST(JsonMappingTest, ANamingPolicyChangesARecordsKeysButNotAMaps) {
  // PictureURL is empty and therefore left out, and RedChip keeps its spelling because a map's
  // keys are data.
  const JsonOptions options{.Naming = JsonNaming::SnakeCase, .OmitAbsent = true};

  EXPECT_EQ(ToJsonText(Hand{.Chips = {{"RedChip", 1}}}, options),
            R"({"player_id":"","odds":0.0,"dealt_at":"0001-01-01T00:00:00","cards":[],"chips":{"RedChip":1}})");
  EXPECT_EQ(FromJsonText<Hand>(R"({"picture_url":"x"})", options).PictureURL, "x");
}

TEST(JsonMappingTest, ReadsWhatOtherWritersSend) {
  // Keys match in any case, unknown ones are skipped, and 42, "hearts" and 2.0 are converted to
  // the member's type.
  const auto hand = FromJsonText<Hand>(
      R"({"playerid":42,"other":[1],"CARDS":[{"kind":"hearts","rank":2.0},{}],"Chips":{"a":"9007199254740993"}})");

  EXPECT_EQ(hand.PlayerId, "42");
  EXPECT_EQ(ToJsonText(hand.Cards), R"([{"kind":3,"rank":2},{"kind":0,"rank":1}])");
  // This is 2^53 + 1, which a double can't hold, so going through one would give a neighbouring
  // number.
  EXPECT_THAT(hand.Chips, ElementsAre(Pair("a", 9007199254740993)));
  EXPECT_FALSE(FromJsonText<std::optional<Hand>>("null"));
}

TEST(JsonMappingTest, SaysWhereADocumentIsWrongWithoutQuotingIt) {
  // The first text is 19 bytes long, so its error lies just past the end. 1e39 fits a double but
  // not a float, and 2147483648 is one more than an int holds.
  const std::pair<std::string, const char*> cases[] = {
      {R"({"PlayerId":"secret)", "invalid JSON at byte 20"},
      {R"({"Odds":1e999})", "too large"},
      {R"({"Odds":1e39})", "a finite number at $.Odds"},
      {R"({"Cards":[{},{"rank":2147483648}]})", "at $.Cards[1].rank"},
      {R"({"Cards":[{"rank":1.5}]})", "at $.Cards[0].rank"},
      {R"({"Cards":[{"kind":"secret"}]})", "at $.Cards[0].kind"},
      {R"({"Cards":{}})", "an array at $.Cards"},
      {R"({"DealtAt":"secret"})", "date at $.DealtAt"},
      {"null", "a value at $"},
      {std::string(100'000, '['), "levels deep"},
  };
  for (const auto& [text, message] : cases) {
    EXPECT_THAT([&] { return FromJsonText<Hand>(text); },
                ThrowsMessage<JsonError>(AllOf(HasSubstr(message), Not(HasSubstr("secret")))));
  }
}

TEST(JsonMappingTest, AMapWithIntegerKeysNamesItsMembersInDecimal) {
  using Map = std::map<std::int32_t, int>;
  const Map map{{-5, 1}, {2147483647, 2}};
  EXPECT_EQ(ToJsonText(map), R"({"-5":1,"2147483647":2})");
  EXPECT_EQ(FromJsonText<Map>(R"({"-5":1,"2147483647":2})"), map);
  // Keys must be plain decimal within range: a plus sign, a leading space or an empty key is
  // refused.
  for (const char* text : {R"({"x":1})", R"({"2147483648":1})", R"({"+1":1})", R"({" 1":1})", R"({"":1})"}) {
    EXPECT_THROW(std::ignore = FromJsonText<Map>(text), JsonError) << text;
  }
}

TEST(JsonMappingTest, PopulatingKeepsWhatIsNotMentionedAndIsAllOrNothing) {
  Hand hand{.PlayerId = "kept", .Chips = {{"a", 1}}};

  PopulateFromJsonText(R"({"Chips":{"b":2}})", hand);
  // PlayerId is valid and comes before the bad Odds, yet it must not be changed either.
  EXPECT_THROW(PopulateFromJsonText(R"({"PlayerId":"lost","Odds":[]})", hand), JsonError);

  EXPECT_EQ(hand.PlayerId, "kept");
  EXPECT_THAT(hand.Chips, ElementsAre(Pair("a", 1), Pair("b", 2)));
}

}  // namespace
}  // namespace Base
