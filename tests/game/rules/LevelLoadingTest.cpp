/*
 * Checks what LoadLevel accepts and how it words a refusal. The tests take a sound level of 9 x 12
 * cells, spoil one thing in a copy and expect a LevelError that names both the level number and
 * the fault. Hand-made levels and endless templates are covered separately, because a template
 * also passes through the generator. Loading has one lasting effect besides its result: it writes
 * freeze durations into the booster database.
 */
#include <functional>
#include <limits>

#include <gmock/gmock.h>

#include "game/rules/LevelLoading.h"
#include "tests/support/Levels.h"
#include "tests/support/base/ConsoleCapture.h"

namespace Traffic {
namespace {

using testing::AllOf;
using Testing::CarAt;
using testing::HasSubstr;

// Pairs one change to a sound level with a part of the message that the change must cause.
struct Fault {
  std::string Message;
  std::function<void(LevelData&)> Spoil;
};

class LevelLoadingTest : public testing::Test {
 protected:
  void ExpectRefused(int number, const std::string& fault) {
    // The space after the number keeps "Level 1 " from matching a message about level 10.
    EXPECT_THAT(
        [&] { return LoadLevel(config, number, boosters); },
        testing::ThrowsMessage<LevelError>(AllOf(HasSubstr(fmt::format("Level {} ", number)), HasSubstr(fault))));
  }

  Testing::ConsoleCapture console;
  // Constant, so that a test can only spoil its own copy and the next case starts from a sound
  // level again.
  const LevelData sound = Testing::TwoJunctions({CarAt(4, 1, 0), CarAt(1, 3, 90)});
  RemoteConfigPayload config = RemoteConfigPayload::BuiltInDefaults();
  BoosterDatabase boosters = BoosterDatabase::Standard();
};

TEST_F(LevelLoadingTest, AnUnsoundLevelIsRefusedByNameAndFault) {
  // Several cases sit just past a boundary. The board is 9 cells wide, so x 9 is the first column
  // outside it; with two vehicles, index 2 is one too high and a second index 0 is a duplicate. A
  // board of 65536 x 65536 has 2^32 cells, which wraps to 0 in 32 bits, so the size has to be
  // refused before such a product is relied on. The crossing at 1e30 does not fit into an int
  // either.
  const Fault faults[] = {
      {"107 of 108 cells", [](LevelData& level) { level.Terrain.pop_back(); }},
      {"size is 0 x 12", [](LevelData& level) { level.Width = 0; }},
      {"size is 65536 x 65536", [](LevelData& level) { level.Width = level.Depth = 65536; }},
      {"terrain type 3", [](LevelData& level) { level.Terrain[5] = TerrainType{3}; }},
      {"no vehicles", [](LevelData& level) { level.Cars.clear(); }},
      {"more than 500", [](LevelData& level) { level.Cars.resize(501); }},
      {"index 0", [](LevelData& level) { level.Cars[1].Index = 0; }},
      {"index 2", [](LevelData& level) { level.Cars[1].Index = 2; }},
      {"index -1", [](LevelData& level) { level.Cars[1].Index = -1; }},
      {"vehicle 1 at (9, 3) is off the board", [](LevelData& level) { level.Cars[1].X = 9; }},
      {"vehicle 0 at (4, 1) has no path", [](LevelData& level) { level.Cars[0].Rotation = 90; }},
      {"rotation 30", [](LevelData& level) { level.Cars[0].Rotation = 30; }},
      {"car type 2", [](LevelData& level) { level.Cars[0].CarType = CarType{2}; }},
      {"crossing", [](LevelData& level) { level.Pedestrians = {{.To = {1e30f, 0, 0}}}; }},
      {"light at (4, -1)", [](LevelData& level) { level.Lights = {{4, -1}}; }},
      {"win condition 1", [](LevelData& level) { level.WinCondition = WinConditionType{1}; }},
      {"PedestrianDeath", [](LevelData& level) { level.LoseCondition.Type = LoseConditionType::PedestrianDeath; }},
      {"lose condition 9", [](LevelData& level) { level.LoseConditions = {{LoseConditionType{9}}}; }},
      {"movement type 9", [](LevelData& level) { level.Cars[1].MovementType = MovementType{9}; }},
      {"movement type -1", [](LevelData& level) { level.Cars[0].MovementType = MovementType{-1}; }},
      {"its type 2 is unknown", [](LevelData& level) { level.Type = LevelType{2}; }},
  };
  for (const Fault& fault : faults) {
    // The first level stays sound, so the message must name the level asked for, not merely the
    // first one.
    config.Levels = {sound, sound};
    fault.Spoil(config.Levels[1]);
    ExpectRefused(2, fault.Message);
  }
}

TEST_F(LevelLoadingTest, ALimitThatCantBePlayedIsRefused) {
  using enum LoseConditionType;
  // Moves and seconds start at 1, but a crash limit of 0 is valid: it means that the first crash
  // loses. The longest time, 86400 seconds, is one day.
  const struct {
    LoseConditionConfig Limit;
    std::string Fault;
  } limits[] = {
      {{Moves, 0}, "move limit is 0, but it must be 1 or more"},
      {{Moves, -1}, "move limit is -1"},
      {{Moves, std::numeric_limits<int>::min()}, "move limit is -2147483648"},
      {{Time, 0}, "time limit is 0 seconds, but it must be 1 to 86400"},
      {{Time, -5}, "time limit is -5 seconds"},
      {{Time, 86401}, "time limit is 86401 seconds"},
      {{Time, std::numeric_limits<int>::max()}, "time limit is 2147483647 seconds"},
      {{Crashes, -1}, "crash limit is -1, but it must be 0 or more"},
  };
  for (const auto& [limit, fault] : limits) {
    SCOPED_TRACE(fault);
    // Alone, in a list behind a sound one, and as the single condition.
    config.Levels = {sound};
    config.Levels[0].LoseConditions = {limit};
    ExpectRefused(1, fault);
    // A sound limit in front must not end the check early.
    config.Levels[0].LoseConditions = {{Moves, 10}, limit};
    ExpectRefused(1, fault);
    // The list has to be emptied, since a filled one would hide the single condition set next.
    config.Levels[0].LoseConditions.clear();
    config.Levels[0].LoseCondition = limit;
    ExpectRefused(1, fault);
  }
}

TEST_F(LevelLoadingTest, TheEndsOfEachRangeArePlayable) {
  using enum LoseConditionType;
  // These are the smallest and largest values on the accepted side. A condition of type None has
  // no range, so its -1 does no harm.
  const std::vector<LoseConditionConfig> limits[] = {
      {{Moves, 1}},
      {{Time, 1}},
      {{Time, 86400}},
      {{Crashes, 0}},
      {{Moves, std::numeric_limits<int>::max()}, {Crashes, std::numeric_limits<int>::max()}},
      {{None, -1}},
  };
  for (const auto& conditions : limits) {
    config.Levels = {sound};
    config.Levels[0].LoseConditions = conditions;
    EXPECT_NO_THROW(std::ignore = LoadLevel(config, 1, boosters));
  }
}

TEST_F(LevelLoadingTest, AnUnsoundTemplateIsRefusedByNameAndFault) {
  // Otherwise the template's vehicles would be removed before generation, and the faults planted
  // in them would go with them.
  config.EndgameClearCarsBeforeGeneration = false;
  // The board of 2 x 2 has no street, so the generator finds no place for a vehicle and the level
  // ends up with none.
  const Fault faults[] = {
      {"0 of 108 cells", [](LevelData& level) { level.Terrain.clear(); }},
      {"off the board", [](LevelData& level) { level.Cars[0].Z = -7; }},
      {"Received non-supported angle -90 for car type Car", [](LevelData& level) { level.Cars[0].Rotation = -90; }},
      {"Received unknown car type 2", [](LevelData& level) { level.Cars[0].CarType = CarType{2}; }},
      {"no vehicles", [](LevelData& level) { level = Testing::LevelOf({"..", ".."}); }},
      {"movement type 5", [](LevelData& level) { level.Cars[0].MovementType = MovementType{5}; }},
      {"move limit is 0", [](LevelData& level) { level.LoseConditions = {{LoseConditionType::Moves, 0}}; }},
      {"time limit is -1", [](LevelData& level) { level.LoseCondition = {LoseConditionType::Time, -1}; }},
  };
  for (const Fault& fault : faults) {
    // With a single template, every endless number leads to the spoiled one.
    config.EndgameTemplates = {sound};
    fault.Spoil(config.EndgameTemplates[0]);
    ExpectRefused(5, fault.Message);
  }
}

TEST_F(LevelLoadingTest, ANumberWithoutALevelIsRefused) {
  config.Levels = {sound};

  ExpectRefused(0, "numbered from 1");
  // Turning the number into an index subtracts 1, which would overflow for the smallest int, so
  // the range has to be checked first.
  ExpectRefused(std::numeric_limits<int>::min(), "numbered from 1");
  // Number 2 lies behind the only level, and this configuration has no template to continue with.
  ExpectRefused(2, "no endless templates");
}

TEST_F(LevelLoadingTest, TheFreezesTakeTheConfigurationsDurations) {
  config.Levels = {sound};
  config.FreezeTimeDuration = 8;

  // The load must come before the durations are read, because it is what stores them in the
  // database.
  EXPECT_EQ(LoadLevel(config, 1, boosters).Cars, sound.Cars);

  EXPECT_EQ(boosters.GetIngameBoosterById("item_2").GetDuration(), 8);
  // The 8 seconds belong to item_2 alone and must not spill over to this freeze.
  EXPECT_EQ(boosters.GetIngameBoosterById("item_3").GetDuration(), 0);
  EXPECT_THROW(std::ignore = boosters.GetIngameBoosterById("item_9"), std::out_of_range);
}

}  // namespace
}  // namespace Traffic
