/*
 * Checks how the gameplay configuration is read from JSON and what its values then answer. Check
 * reads a section silently and collects its refusals, while Parse prints them as warnings and
 * hands back the payload. Played() on a checked result yields the same payload and prints the same
 * warnings at that point. The order in which the captured warnings are taken therefore decides
 * which call they belong to. The later tests turn to level data, the choice of a level by index,
 * and the reward and continue amounts.
 */
#include <gmock/gmock.h>

#include "game/levels/RemoteConfig.h"
#include "tests/support/base/ConsoleCapture.h"

namespace Traffic {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

TEST(RemoteConfigTest, MissingKeysReadAsZeroAndNotAsTheBuiltInDefaults) {
  // Of the continue amounts only extraMoves is given, so the others must come out as 0. The
  // built-in defaults are a payload of their own and do not fill the gaps of a parsed one.
  const auto config = RemoteConfigPayload::Parse(R"({"levelContinueConfig": {"extraMoves": 4}, "levels": [{}]})");

  EXPECT_FALSE(config.IdleHintEnabled);
  EXPECT_EQ(config.EndgameMaximumOfCars, 0);
  EXPECT_EQ(Base::ToJsonText(config.LevelContinueConfig),
            R"({"extraCrashes":0,"extraMoves":4,"extraSeconds":0,"price":0})");
  // Even an empty level object gets a number: index 0 is titled "Level 1".
  EXPECT_EQ(config.Levels.at(0).Title(), "Level 1");
}

TEST(RemoteConfigTest, ACoinAmountOrPriceBelowZeroOrTooLargeIsRefusedAndTheRestServes) {
  // An extra of 0 is refused when it is written out, although a missing one reads as 0. The price
  // of 3000000000 is above 2147483647, the largest 32-bit int.
  constexpr std::string_view Section = R"({"idleHintEnabled": true,
    "levelRewardConfig": {"baseAmount": -25, "amountPerComboSize": [6, -5, 4]},
    "levelContinueConfig": {"extraMoves": 4, "extraSeconds": -3, "extraCrashes": 0, "price": 3000000000}})";
  Testing::ConsoleCapture console;

  const CheckedRemoteConfig checked = RemoteConfigPayload::Check(Section);
  // Check must have printed nothing, so that the warnings taken further down come from Parse
  // alone.
  EXPECT_THAT(console.TakeWarnings(), IsEmpty());
  const auto config = RemoteConfigPayload::Parse(Section);

  EXPECT_TRUE(config.IdleHintEnabled);
  // One negative entry discards the whole list: had the 6 or the 4 survived, the reward would not
  // be 0.
  EXPECT_EQ(config.LevelRewardConfig.RewardFor(3), 0);
  EXPECT_EQ(Base::ToJsonText(config.LevelContinueConfig),
            R"({"extraCrashes":0,"extraMoves":4,"extraSeconds":0,"price":null})");
  const auto warnings = console.TakeWarnings();
  EXPECT_THAT(warnings, ElementsAre(HasSubstr("at $.levelRewardConfig.baseAmount"),
                                    HasSubstr("at $.levelRewardConfig.amountPerComboSize"),
                                    HasSubstr("at $.levelContinueConfig.extraSeconds"),
                                    HasSubstr("at $.levelContinueConfig.extraCrashes"),
                                    HasSubstr("at $.levelContinueConfig.price")));

  // What the check read is played as it stands, and tells then what Parse told.
  EXPECT_EQ(Base::ToJsonText(checked.Played()), Base::ToJsonText(config));
  EXPECT_EQ(console.TakeWarnings(), warnings);
  // Refused values do not make a section empty; only one without content counts as that.
  EXPECT_FALSE(checked.IsEmpty);
}

TEST(RemoteConfigTest, ASectionOfAParsedDocumentIsCheckedAsADocumentOfItsOwn) {
  constexpr std::string_view Document =
      R"({"Refused": {"levelRewardConfig": {"baseAmount": -25}}, "Empty": {}, "Wrong": {"levels": 1}})";
  Testing::ConsoleCapture console;

  // Each section is checked through the reader of the enclosing document, yet its error paths
  // begin at the section. The fault under "Wrong" is reported at $.levels and not at
  // $.Wrong.levels.
  Base::JsonReader::Parse(Document, {}, [](const Base::JsonReader& document) {
    document.ForEachMember([](std::string_view key, const Base::JsonReader& section) {
      SCOPED_TRACE(key);
      if (key == "Wrong") {
        // A value of the wrong kind throws, unlike an amount out of range, which is only listed
        // among the refusals.
        EXPECT_THAT([&] { std::ignore = RemoteConfigPayload::Check(section); },
                    ThrowsMessage<Base::JsonError>(HasSubstr("at $.levels")));
        return;
      }
      const CheckedRemoteConfig checked = RemoteConfigPayload::Check(section);
      EXPECT_EQ(checked.IsEmpty, key == "Empty");
      if (key == "Refused") {
        EXPECT_THAT(checked.Refusals, ElementsAre(HasSubstr("at $.levelRewardConfig.baseAmount")));
      } else {
        EXPECT_THAT(checked.Refusals, IsEmpty());
      }
    });
  });
  EXPECT_THAT(console.TakeWarnings(), IsEmpty());
}

TEST(RemoteConfigTest, ReadsALevel) {
  // The vehicle at z 5 and the light at (6, 7) lie outside this board of 3 x 1 cells. Reading
  // accepts them, because positions are checked when a level is loaded. The missing y of "From"
  // reads as 0.
  const auto level = Base::FromJsonText<LevelData>(R"({
    "width": 3, "depth": 1, "terrain": [0, 1, 2],
    "cars": [{"movementType": 4, "carType": 1, "x": 2, "z": 5, "rotation": 270, "index": 3}],
    "pedestrians": [{"From": {"x": 1, "z": 2}, "To": {"x": 1.5, "y": 0, "z": 4}}], "lights": [{"x": 6, "z": 7}],
    "loseCondition": {"type": 2, "intParams": 60}, "loseConditions": [{"type": 1, "intParams": 20}]})");

  EXPECT_THAT(level.Cars, ElementsAre(CarLevelData{MovementType::UTurnRight, CarType::Bus, 2, 5, 270, 3}));
  EXPECT_THAT(level.Pedestrians, ElementsAre(PedestrianLevelData{{1, 0, 2}, {1.5f, 0, 4}}));
  EXPECT_THAT(level.Lights, ElementsAre(TrafficLightLevelData{6, 7}));
  // A filled loseConditions list replaces the single loseCondition, so the type 2 limit of 60
  // disappears.
  EXPECT_EQ(Base::ToJsonText(level.EffectiveLoseConditions()), R"([{"type":1,"intParams":20}])");
  EXPECT_TRUE(level.IsStreet(2, 0));
  EXPECT_FALSE(level.IsCrosswalkOrGrass(1, 0));
}

// Indices count from 0. Past the 40 levels the templates repeat: 42 gives (42 - 40) % 3 = 2, and
// 43 gives 0 again.
TEST(RemoteConfigTest, EndlessLevelsCycleThroughTheTemplatesThemselves) {
  RemoteConfigPayload config{.Levels = std::vector<LevelData>(40), .EndgameTemplates = std::vector<LevelData>(3)};

  EXPECT_EQ(&config.GetLevelData(39), &config.Levels[39]);
  EXPECT_EQ(&config.GetLevelData(42), &config.EndgameTemplates[2]);
  // The number is written into the shared template. Index 43 returns the same object as index 40
  // and renames it from "Level 41" to "Level 44", so this title has to be read first.
  EXPECT_EQ(config.GetLevelData(40).Title(), "Level 41");
  EXPECT_EQ(&config.GetLevelData(43), &config.EndgameTemplates[0]);
  EXPECT_EQ(config.EndgameTemplates[0].Title(), "Level 44");
}

TEST(RemoteConfigTest, PushesPayLessAndLess) {
  const LevelRewardConfig reward = RemoteConfigPayload::BuiltInDefaults().LevelRewardConfig;

  // The first three pushes add 15 to the base of 25, the next five only 8 more.
  EXPECT_EQ(reward.RewardFor(0), 25);
  EXPECT_EQ(reward.RewardFor(3), 40);
  EXPECT_EQ(reward.RewardFor(8), 48);
  // Without amounts per push the base is paid alone.
  EXPECT_EQ(LevelRewardConfig{.BaseAmount = 7}.RewardFor(3), 7);
}

TEST(RemoteConfigTest, AnOfferCountsInSingularAndPlural) {
  // The values are given by position, with crashes first, so reordering the members would change
  // the offers.
  const LevelContinueConfig one{1, 1, 1};
  const LevelContinueConfig many{2, 3, 15};

  EXPECT_EQ(one.OfferText(LoseConditionType::Time), "Add 1 second to keep playing");
  EXPECT_EQ(many.OfferText(LoseConditionType::Crashes), "Add 2 crashes to keep playing");
  EXPECT_EQ(many.OfferText(LoseConditionType::None), "");
}

}  // namespace
}  // namespace Traffic
