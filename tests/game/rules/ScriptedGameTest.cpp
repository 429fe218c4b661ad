/*
 * Compares the scripted game with its pinned events and hash; the events come first, since they
 * tell where play diverged.
 */
#include <gmock/gmock.h>

#include "tests/game/rules/ScriptedGame.h"

namespace Testing {
namespace {

TEST(ScriptedGameTest, EndsOnThePinnedHash) {
  const ScriptedGame game = PlayScriptedGame();

  EXPECT_THAT(game.Events, testing::ElementsAre("move 0 fails +1", "push 0 1 x2", "crash 1 2", "move 2 succeeds +0",
                                                "left 2", "move 0 succeeds +1", "push 0 1 x2", "left 1", "left 0",
                                                "move 3 succeeds +0", "red 3 0", "left 3", "won 31"));
  // Printed in hex, the notation of PinnedGameHash.
  EXPECT_EQ(game.Hash, PinnedGameHash) << std::hex << game.Hash;
}

}  // namespace
}  // namespace Testing
