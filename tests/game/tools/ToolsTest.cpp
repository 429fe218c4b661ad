/*
 * Drives the bot and the level editor's palette in simulated time. The bot is started with the
 * space key or awaited as a task while the test itself turns the frames, and its progress is read
 * from console lines, recorded calls and a subscribed event. The palette is judged by the scale of
 * its buttons.
 */
#include "engine/loop/Time.h"
#include "engine/ui/Input.h"
#include "game/tools/GameplayBotAllLevels.h"
#include "game/tools/LevelEditorTools.h"
#include "tests/support/GameplayTest.h"

namespace Traffic {
namespace {

using namespace Testing;
using namespace testing;

class ToolsTest : public GameplayTest {
 protected:
  void PressSpace() {
    Engine::Input::Current().Push(Engine::KeyCode::Space);
    RunFrames();
  }
};

TEST_F(ToolsTest, SpaceStartsAndStopsTheBotWhichTakesTheLargestComboFirst) {
  Play(Queue());
  PressSpace();
  PressSpace();
  RunFor(5s);
  EXPECT_THAT(console.TakeLines(), IsSupersetOf({"[BOT] Will run", "[bot] car Car 0 will make combo with 2 cars",
                                                 "[BOT] Will move car Car 0"}));
  // The second press does not recall the move already begun: one car moves, then the bot rests
  // until the third press lets it finish the level.
  EXPECT_THAT(TakeCalls(), ElementsAre("TrafficCarMoved"));

  PressSpace();
  RunFor(2s);
  EXPECT_THAT(TakeCalls(), ElementsAre("TrafficCarMoved", "won 31"));
}

TEST_F(ToolsTest, TheLevelLoopGoesOnAfterABrokenLevelAndAJammedOne) {
  config.Levels = {TwoJunctions({}), TwoJunctions({CarAt(4, 5, 0), CarAt(4, 7, 180)}), Blocked()};
  Inject(Base::ToJsonText(config));
  auto& bot = AddObject().Add<GameplayBotAllLevels>();
  std::vector<BotResult> results;
  const auto recording = bot.LevelFinished.Subscribe([&](const BotResult& result) { results.push_back(result); });

  // The run advances only as this loop turns frames. The longest step makes the ten minutes of the
  // jammed level pass in few of them, and the limit of 11 minutes ends the test if the bot hangs.
  const auto run = bot.Run();
  while (!run.IsCompleted() && Engine::Time::Current().Now() < 11min) application->RunFrame(Engine::Time::LongestFrame);

  EXPECT_THAT(results,
              ElementsAre(FieldsAre(1, false, HasSubstr("no vehicles")), FieldsAre(2, false, HasSubstr("gave up")),
                          FieldsAre(3, true, HasSubstr("moves 2, crashes 0"))));
  EXPECT_GT(Engine::Time::Current().Now(), 10min);
}

TEST_F(ToolsTest, ThePaletteEnlargesTheSelectedTool) {
  auto& grass = AddObject().Add<ToolButton>(Tool::PutGrass);
  auto& street = AddObject().Add<ToolButton>(Tool::PutStreet);
  auto& selector = AddObject().Add<ToolSelector>(std::vector{&grass, &street});
  const auto scales = [&] { return std::pair(grass.Object().Local.Scale.x, street.Object().Local.Scale.x); };

  // Number 2 enlarges the street and shrinks the other button; 0 selects neither and puts both
  // back to 1.
  selector.ClickedTool(2);
  EXPECT_THAT(scales(), Pair(0.95f, 1.05f));
  selector.ClickedTool(0);
  EXPECT_THAT(scales(), Pair(1, 1));
}

}  // namespace
}  // namespace Traffic
