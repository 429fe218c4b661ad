/*
 * Runs the bot over small levels and compares its report line by line. Clearing a level with a
 * continue is reported, but it does not count as success for the run.
 */
#include "app/BotRun.h"
#include "tests/support/GameplayTest.h"

namespace App {
namespace {

using namespace Testing;
using namespace testing;
using enum Traffic::LoseConditionType;

class BotRunTest : public GameplayTest {
 protected:
  // Also sets isCleared, so check that after the run it belongs to.
  std::vector<std::string> Run(Traffic::LevelRange levels) {
    std::vector<std::string> lines;
    isCleared = RunBot(levels, Configuration(Base::ToJsonText(config)),
                       [&lines](std::string_view line) { lines.emplace_back(line); });
    return lines;
  }

  bool isCleared = false;
};

TEST_F(BotRunTest, ALevelClearedOnlyWithAContinueIsCountedApart) {
  Traffic::LevelData twoToGo = TwoJunctions({CarAt(4, 1, 0), CarAt(7, 9, 90)});
  Traffic::LevelData tooFewMoves = twoToGo;
  // Two cars have to leave but one move is allowed, so the bot runs out and needs exactly one
  // continue.
  tooFewMoves.LoseConditions = {{Moves, 1}};
  config.Levels = {twoToGo, tooFewMoves};

  EXPECT_THAT(Run({1, 2}), ElementsAre(AllOf(StartsWith("Level 1: cleared ("), EndsWith(", continues 0)")),
                                       AllOf(StartsWith("Level 2: cleared ("), EndsWith(", continues 1)")),
                                       "1 of 2 levels cleared within their limits, 1 more only with continues"));
  // False although both levels ended cleared: one continue anywhere in the range is enough.
  EXPECT_FALSE(isCleared);

  EXPECT_THAT(Run({1, 1}), Contains("1 of 1 levels cleared within their limits"));
  EXPECT_TRUE(isCleared);
}

}  // namespace
}  // namespace App
