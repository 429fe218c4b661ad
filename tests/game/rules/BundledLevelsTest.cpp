/*
 * Plays the levels of the shipped configuration from start to finish with an automatic player, to
 * prove that they can be won without a crash. Each game goes through LoadLevel, then repeats a
 * pause for thought, a wait for green lights and the move that the hint booster recommends.
 * Endless levels are also compared with ones loaded from a fresh copy of the configuration.
 */
#include <gmock/gmock.h>

#include "base/Files.h"
#include "game/rules/LevelLoading.h"
#include "tests/support/PlayedLevel.h"
#include "tests/support/base/ConsoleCapture.h"

namespace Traffic {
namespace {

// Picks the "Gameplay" member out of the configuration file; Fields ties the JSON key to the
// member that it fills.
struct Document {
  RemoteConfigPayload Gameplay;

  static constexpr auto Fields = std::tuple{Base::Key{"Gameplay", &Document::Gameplay}};
};

class BundledLevelsTest : public testing::Test {
 protected:
  // Plays as a careful person would: thinks before each tap, and sets off only early in a green phase.
  void ExpectACleanWin(int number) {
    SCOPED_TRACE(fmt::format("level {}", number));
    // Fifty steps are one second of game time, which counts against a time limit.
    constexpr int ThinkingSteps = 50;
    Testing::PlayedLevel game(LoadLevel(config, number, boosters), config);
    const auto isLongGreen = [](const TrafficLightState& light) {
      return light.IsOpen && light.RemainingTimeInState > 3;
    };

    // The cap ends a game that can no longer be won; the check after the loop then reports it.
    for (int turn = 0; turn < 200 && !game.Session.HasWon(); ++turn) {
      game.Step(ThinkingSteps);
      // On a level without lights the condition holds at once, since all_of is true for an empty
      // list.
      game.StepUntil([&] { return std::ranges::all_of(game.State.TrafficLights, isLongGreen); });
      if (const auto car = HintIngameBooster::FindBestCarToMove(game.State, game.Session.GetBoard())) game.Move(*car);
    }

    EXPECT_TRUE(game.Session.HasWon());
    EXPECT_EQ(game.State.Crashes, 0);
  }

  Testing::ConsoleCapture console;
  RemoteConfigPayload config =
      Base::FromJsonText<Document>(Base::ReadFile(Base::ProgramFolder() / "assets/config.json").value()).Gameplay;
  BoosterDatabase boosters = BoosterDatabase::Standard();
};

TEST_F(BundledLevelsTest, EachHandMadeLevelCanBeWonWithinItsLimits) {
  // Without a minimum, an empty list would let the loop below pass without playing anything.
  ASSERT_GE(config.Levels.size(), 30);
  for (int number = 1; number <= std::ssize(config.Levels); ++number) ExpectACleanWin(number);
}

TEST_F(BundledLevelsTest, EndlessLevelsCanBeWonWithinTheirTemplatesLimits) {
  ASSERT_GE(config.EndgameTemplates.size(), 6);
  // Consecutive numbers go through the templates in turn, so each start tries every template once.
  // Six templates would mean 31 to 36 and 1990 to 1995.
  for (const int first : {31, 1990}) {
    for (int offset = 0; offset < std::ssize(config.EndgameTemplates); ++offset) ExpectACleanWin(first + offset);
  }
}

TEST_F(BundledLevelsTest, AnEndlessLevelIsTheSameWhateverWasPlayedBefore) {
  RemoteConfigPayload untouched = config;
  for (int number = 31; number < 70; ++number) {
    // The copy is made anew for each number, while config is used for all 39 of them. Anything
    // that a load leaves behind in a shared template would make the two texts differ.
    RemoteConfigPayload fresh = untouched;
    EXPECT_EQ(Base::ToJsonText(LoadLevel(config, number, boosters)),
              Base::ToJsonText(LoadLevel(fresh, number, boosters)));
  }
}

}  // namespace
}  // namespace Traffic
