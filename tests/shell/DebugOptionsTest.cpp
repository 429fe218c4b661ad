/*
 * Runs the shell with a fake debug console and presses its options as a tester would. The panel
 * stores the options it is handed by name, and the tests call their jobs or set their properties,
 * then look at the screen, the data folder and the current environment. Restarts within a test
 * show which changes last.
 */
#include "shell/debug/CheatUtils.h"
#include "shell/debug/Defines.h"
#include "shell/debug/ServerUtils.h"
#include "tests/support/ShellTest.h"

namespace Core {
namespace {

using namespace Engine;
using namespace testing;
using namespace Testing;

struct Panel : IDebugConsole {
  void AddOptionContainer(std::vector<DebugOption> options) override {
    // The map copies the name into its key before it moves the option. A name that is already
    // there keeps its first option.
    for (DebugOption& option : options) Options.emplace(option.DisplayName, std::move(option));
  }
  void HidePanel() override { IsHidden = true; }

  // An unknown name or an option of another kind throws, which fails the test.
  void Press(const std::string& name) { std::get<Job>(Options.at(name).Member)(); }

  template <class T>
  DebugProperty<T>& Field(const std::string& name) {
    return std::get<DebugProperty<T>>(Options.at(name).Member);
  }

  std::map<std::string, DebugOption> Options;
  bool IsHidden = false;
};

class DebugOptionsTest : public ShellTest {
 protected:
  void SetUp() override {
    Start();
    Find("App")->Require<App::AppDelegate>().SetUpDebugConsole(panel);
  }

  std::shared_ptr<Panel> panel = std::make_shared<Panel>();
};

TEST_F(DebugOptionsTest, CheatsShowAtOnceAndClearingThenRestartingUndoesThem) {
  for (const auto* name : {"Add 1000 Coins", "Add 1 Star", "Add 5 Item 4", "GoToLevel"}) panel->Press(name);
  EXPECT_THAT((std::array{TextOf("Coins"), TextOf("Stars"), TextOf("Play")}), ElementsAre("2000", "1", "Level 10"));
  EXPECT_EQ(Player().GetItemById("item_4"), 5);

  Base::CreateFolder(dataFolder / "inner");
  for (const auto* name : {"inner/kept", "lost"}) Base::ReplaceFile(dataFolder / name, "");
  panel->Press("Clear");
  // Clearing removes the files directly in the data folder and leaves those in subfolders, whose
  // names contain a slash.
  EXPECT_THAT(dataFolder.Files(), AllOf(Contains("inner/kept"), Each(HasSubstr("/"))));

  panel->Press("Restart");
  ASSERT_TRUE(ReachesHome());
  EXPECT_TRUE(panel->IsHidden);
  EXPECT_EQ(TextOf("Play"), "Level 1");
  // The count is 1000 + 1000 again, so the earlier coins are gone and the option acts on the
  // player of the new run.
  panel->Press("Add 1000 Coins");
  EXPECT_EQ(TextOf("Coins"), "2000");
}

TEST_F(DebugOptionsTest, TheLogLevelLastsButAServerOverrideHoldsForItsRunOnly) {
  panel->AddOptionContainer(ServerUtils::Options());
  EXPECT_EQ(panel->Field<int>("LogLevel").Get(), 4);
  panel->Field<int>("LogLevel").Set(1);
  EXPECT_EQ(Quenza::StaticQuenzaBinding::CurrentLogLevel(), Quenza::QuenzaLogLevel::Info);
  panel->Field<std::string>("Metagame URL").Set("elsewhere");
  panel->Field<int>("Metagame Port").Set(9);
  EXPECT_EQ(Defines::Current().CurrentEnvironmentData, (EnvironmentData{"prod", "elsewhere", 9, "green-stack"}));

  Open();
  // Just after opening, the address and port set before still hold; by the time home is reached
  // they have given way to the production values, while the log level stays.
  EXPECT_EQ(Defines::Current().CurrentEnvironmentData, (EnvironmentData{"", "elsewhere", 9, "dev-stack"}));
  RunToHome();
  EXPECT_EQ(Defines::Current().CurrentEnvironmentData, EnvironmentData::Prod());
  EXPECT_EQ(Defines::Current().QuenzaLogLevel, Quenza::QuenzaLogLevel::Info);
}

}  // namespace

}  // namespace Core
