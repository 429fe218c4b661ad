/*
 * Starts the application on bundled, given and downloaded configurations, and checks what reaches
 * the game, the shop, the player and the console. Start goes all the way to the home screen, while
 * Open followed by RunToHome or RunFor lets a test step in between, to add an asset or hold back
 * an answer. Configurations, settings and scripted answers have to be in place before the start
 * that reads them. The console outlasts a restart, so a test that starts several times either
 * takes its lines in each round or checks them together at the end.
 */
#include <nlohmann/json.hpp>

#include "engine/scene/World.h"
#include "shell/startup/AppDelegate.h"
#include "shell/util/BuildInfo.h"
#include "tests/support/ShellTest.h"
#include "tests/support/base/OutsideText.h"

namespace App {
namespace {

using namespace Engine;
using namespace testing;
using namespace Testing;

// Adds the two ways of starting that need more than a configuration text: one from a server and
// one with a given build number. Both work on the fixture's own state, so nothing carries over to
// the next test.
class StartUpTest : public ShellTest {
 protected:
  // The base URL that UseServer sets, without its scheme, followed by the path that the
  // application adds. An answer scripted for another route would not meet the download.
  static constexpr auto Route = "GET config.example/crosstown/prod/config.json";

  void UseServer() {
    // Without a configuration text the application falls back on the bundled one and, as the first
    // test shows, sends only account requests. It is the base URL that turns the download on.
    configuration.reset();
    settings = settings.OverriddenBy(R"({"ConfigurationBaseUrl": "https://config.example/"})");
  }

  void StartBuild(const std::string& number) {
    Open();
    // The asset goes in between opening and running, so that it is there when the start-up reads
    // the build number. The number is inserted as it stands, so it may be empty or no number at
    // all.
    Assets::Current().Add("BuildInfo", "[BuildInfo]\nBuildNumber: " + number);
    RunToHome();
  }
};

TEST_F(StartUpTest, ANewcomerReachesHomeOnTheBundledConfiguration) {
  configuration.reset();
  Start();

  EXPECT_EQ(TextOf("Play"), "Level 1");
  EXPECT_EQ(TextOf("Coins"), "1000");
  EXPECT_EQ(TextOf("Lives/Label"), "Full");
  EXPECT_THAT(Game().Config, HasSubstr("\"levels\":[{"));
  // The two sizes are equal only if every request created an account, so this also shows that no
  // configuration was asked for.
  EXPECT_THAT(backEnd.RequestsTo("POST /accounts"), AllOf(Not(IsEmpty()), SizeIs(backEnd.Requests().size())));
  EXPECT_FALSE(Sdk().Purchases());
  EXPECT_THAT(console.TakeErrors(), IsEmpty());
  EXPECT_THAT(Jyv::BuildInfo::BuildNumber(), MatchesRegex("[0-9]+"));
  EXPECT_FALSE(StoredSettings::Current().Contains("MetagamePlayerCache"));
  EXPECT_THAT(TakeEvents(),
              ElementsAre(StartsWith("notifications:ChannelStatus: {general: "),
                          StartsWith("notifications:PermissionStatus"), HasSubstr(";Analytics;Notifications;Adjust,"),
                          "GameStartSession: {player_lives: 5, player_coins: 1000, player_stars: 0, "
                          "player_item1_balance: -1, player_item2_balance: -1, "
                          "player_item3_balance: -1, retry_cost: 900}"));

  // The banner finds a button by the item's place in the configuration.
  const auto& items = Config().PlayerConfig().Items;
  // Compares the Ids pairwise and in order, and fails as well when one list is longer than the
  // other.
  EXPECT_TRUE(std::ranges::equal(items, App::Setup().Items, {}, &Metagame::ItemConfig::Id, &GameSetup::ItemSetup::Id));
}

TEST_F(StartUpTest, TheSplashStaysUntilTheDownloadHasEnded) {
  UseServer();
  backEnd.On(Route, NoAnswerYet());
  Open();
  RunFor(2s);
  EXPECT_TRUE(Find("Splash"));
  EXPECT_FALSE(AppDelegate::Initialized);
  EXPECT_GT(backEnd.Requests().at(0).Timeout, 0s);

  backEnd.Answer(Route, Http(200, R"({"Gameplay": {"a": 1}, "Shop": {"LoadIaps": true}})"));
  RunToHome();
  EXPECT_EQ(Game().Config, R"({"a":1})");
  EXPECT_TRUE(Config().ShopConfig().LoadIaps);
  // The document has no Player section, so this value keeps its default: sections that are left
  // out don't disturb the others.
  EXPECT_EQ(Config().PlayerConfig().RefillTimer, 900);
}

TEST_F(StartUpTest, ABadDownloadIsLoggedAndLeavesEveryDefault) {
  UseServer();
  // Several of these answers carry a RefillTimer of 5, so the 900 below shows that nothing of them
  // was applied. The padded one is valid JSON, as trailing spaces are allowed; its 1048576 extra
  // bytes are what gets it refused. The last two have good bodies and fail by their status alone.
  for (const auto& answer :
       {Offline(), TimedOut(), Http(500, R"({"Gameplay": 1})"), Http(200, "<html>"), Http(200, "[]"),
        Http(200, R"({"Gameplay": 1, "Player": {"RefillTimer": 5}, "Shop": {"CoinOffers": 3}})"),
        Http(200, R"({"Player": {"RefillTimer": 5}})" + std::string(std::size_t{1} << 20, ' ')),
        Http(302, R"({"Player": {"RefillTimer": 5}})"), Http(300, R"({"Player": {"RefillTimer": 5}})")}) {
    SCOPED_TRACE(answer);
    backEnd.On(Route, answer);
    Start();
    EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("the defaults hold")));
    EXPECT_EQ(Game().Config, "{}");
    EXPECT_EQ(Config().PlayerConfig().RefillTimer, 900);
  }
}

// The check's return value travels to the game as a std::any. A section given as a string reaches
// the check with the spacing of its text, {"a": 2}, while an object is written out compactly,
// {"a":1}. When the check throws, the whole document falls, so the last case gets a RefillTimer of
// 900 and not 5.
TEST_F(StartUpTest, TheGameIsHandedWhatItsCheckReadOfTheSectionAndNothingOfARefusedDocument) {
  checkGameplay = [](const Base::JsonValue& section) -> std::any {
    if (section.ToString().find("wrong") != std::string::npos) throw Base::JsonError("a wrong section");
    return "read " + section.ToString();
  };
  const struct {
    const char* Document;
    std::optional<std::string> Checked;
    int RefillTimer;
  } cases[] = {
      {R"({"Gameplay": {"a": 1}})", "read {\"a\":1}", 900},
      {R"({"Gameplay": "{\"a\": 2}"})", "read {\"a\": 2}", 900},
      {R"({"Player": {"RefillTimer": 5}})", std::nullopt, 5},
      {R"({"Gameplay": {"wrong": 1}, "Player": {"RefillTimer": 5}})", std::nullopt, 900},
  };
  for (const auto& [document, checked, refillTimer] : cases) {
    SCOPED_TRACE(document);
    configuration = document;
    Start();
    // The pointer form of any_cast gives null for an empty value instead of throwing, which is how
    // the cases without a checked section compare equal to nullopt.
    const auto* given = std::any_cast<std::string>(&Game().CheckedConfig);
    EXPECT_EQ(given ? std::optional(*given) : std::nullopt, checked);
    EXPECT_EQ(Config().PlayerConfig().RefillTimer, refillTimer);
  }
  EXPECT_THAT(console.TakeErrors(),
              ElementsAre("The configuration can't be read, so the defaults hold: a wrong section"));
}

TEST_F(StartUpTest, ACoinAmountOrPriceBelowZeroOrTooLargeIsRefusedAndTheRestServes) {
  // The values lie below zero or above 2147483647, the largest 32-bit int. Each refused field is
  // reported with its own path, in the order of the document.
  configuration = R"({
    "Player": {"RefillTimer": 1200,
               "Items": [{"Id": "item_1", "UnlocksAt": 1, "InitialAmount": -5, "Cost": -1000},
                         {"Id": "item_2", "UnlocksAt": 1, "InitialAmount": 3000000000, "Cost": -2147483648}]},
    "Shop": {"CoinOffers": [{"SKU": "a", "AmountCoins": -700}, {"SKU": "b", "AmountCoins": 500},
                            {"SKU": "c", "AmountCoins": 3000000000}]}})";
  Start();
  EXPECT_THAT(
      console.TakeWarnings(),
      ElementsAre(HasSubstr("at $.Player.Items[0].InitialAmount"), HasSubstr("at $.Player.Items[0].Cost"),
                  HasSubstr("at $.Player.Items[1].InitialAmount"), HasSubstr("at $.Player.Items[1].Cost"),
                  HasSubstr("at $.Shop.CoinOffers[0].AmountCoins"), HasSubstr("at $.Shop.CoinOffers[2].AmountCoins")));
  EXPECT_EQ(Config().PlayerConfig().RefillTimer, 1200);

  GoTo("Shop");
  // Offers a and c are gone, and b moves up into the first slot instead of keeping the second.
  EXPECT_EQ(TextOf("Pack1/Amount"), "500");
  EXPECT_FALSE(Find("Pack2"));

  GoTo("Home");
  Play();
  EXPECT_EQ(TextOf("Item2/Balance"), "0");
  // A refused price is the bundled configuration's.
  Tap("Item2");
  // The price was refused as -2147483648, and 120 took its place, so the purchase below leaves
  // 1000 - 120 = 880 coins.
  EXPECT_THAT(TextOf("GenericPopup/Message"), StartsWith("Do you want to purchase an extra one for 120 coins?"));
  Tap("GenericPopup/Accept");
  EXPECT_EQ(TextOf("Item2/Balance"), "1");
  EXPECT_EQ(Player().Coins(), 880);
}

TEST_F(StartUpTest, TheConfigurationsWordsReachTheLogOnLinesOfOurs) {
  UseServer();
  for (const auto& text : OutsideTexts()) {
    // The outside text stands in three places: as a SKU, as an unknown key and as an amount of the
    // wrong type. The first two offers share a SKU on purpose, since that brings out the warning
    // expected below.
    backEnd.On(Route, Http(200, Base::JsonText({{"Shop",
                                                 {{"CoinOffers",
                                                   {{{"SKU", text}, {"AmountCoins", 5}},
                                                    {{"SKU", text}, {"AmountCoins", 6}},
                                                    {{"SKU", "b"}, {text, 1}, {"AmountCoins", text}}}}}}})));
    Start();
    const auto logged = console.TakeAll();
    ExpectLinesOfOurs(logged);
    // A download of five megabytes is refused whole.
    EXPECT_THAT(logged, Contains(HasSubstr(text.size() < 1000 ? "of an earlier offer at $.Shop.CoinOffers"
                                                              : "The answer is too large")));
  }
}

TEST_F(StartUpTest, ACoinPackWithoutCoinsIsLeftOutOfTheShop) {
  configuration = R"({"Shop": {"CoinOffers": [{"SKU": "missing"}, {"SKU": "misspelt", "AmountCoin": 500},
                                              {"SKU": "zero", "AmountCoins": 0}, {"SKU": "good", "AmountCoins": 700},
                                              {"SKU": "lower", "amountcoins": 900}]}})";
  Start();
  // Three warnings for five offers: the last one spells its key in lower case and is still
  // accepted, so it fills the second slot with 900.
  EXPECT_THAT(console.TakeWarnings(), ElementsAre(AllOf(HasSubstr("its entry is left out: expected a number from 1 up"),
                                                        HasSubstr("\"AmountCoins\" at $.Shop.CoinOffers[0]")),
                                                  HasSubstr("\"AmountCoins\" at $.Shop.CoinOffers[1]"),
                                                  AllOf(HasSubstr("its entry is left out: expected a number from 1 up"),
                                                        HasSubstr("at $.Shop.CoinOffers[2].AmountCoins"))));

  GoTo("Shop");
  EXPECT_EQ(TextOf("Pack1/Amount"), "700");
  EXPECT_EQ(TextOf("Pack2/Amount"), "900");
  EXPECT_FALSE(Find("Pack3"));
  Tap("Pack1");
  EXPECT_EQ(TextOf("GenericPopup/Message"), "Thank you! You got 700 coins!");
}

TEST_F(StartUpTest, AMissingTemplateOrFactoryStopsAtTheSplash) {
  Open();
  // An asset of another type under the right name counts as not found, so start-up goes no
  // further.
  Assets::Current().Add("GameSetup", 0);
  RunFor(1s);
  EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("\"GameSetup\" was not found")));

  Open();
  // This time the template exists and carries the settings, but its object has no gameplay
  // factory.
  Assets::Current().Add<Template>("GameSetup", [this](SceneObject& object) { object.Add<GameSetup>(settings); });
  RunFor(1s);
  EXPECT_THAT(console.TakeErrors(), Contains(HasSubstr("GameplayFactory not found.")));
  EXPECT_TRUE(Find("Splash"));
}

TEST_F(StartUpTest, NothingOfTheShellOutlivesItsScene) {
  Start();
  Play();
  Tap("GameplayView/Quit");

  // Nobody awaits the unloading, so the frames that follow have to carry it to its end before the
  // globals are checked.
  World::Current().UnloadScene(Find("MainScene")).Forget();
  RunFor(2s);

  EXPECT_FALSE(AppDelegate::Initialized || AppDelegate::Wireframe || AppDelegate::GameSetup);
  EXPECT_FALSE(GameInitializer::Provider || GameInitializer::GameplayFactory());
  // Expired means that no owner is left, so a forgotten shared pointer anywhere would show here.
  EXPECT_TRUE(Metagame::GameAnalytics::Instance.expired());
}

TEST_F(StartUpTest, OnlyAnOlderBuildWithARealNumberMustUpdate) {
  configuration = R"({"Player": {"MinBuild": 121}})";
  // 121 is equal to the minimum and may play. The other three don't count as real build numbers,
  // not even 1, though it is smaller than 121.
  for (const std::string number : {"121", "1", "", "12b"}) {
    StartBuild(number);
    EXPECT_FALSE(Find("GenericPopup")) << number;
    EXPECT_EQ(TextOf("Play"), "Level 1");
  }

  StartBuild("120");
  EXPECT_EQ(TextOf("GenericPopup/Title"), "New Version!");
  EXPECT_EQ(TextOf("GenericPopup/Accept"), "Google Play");
  EXPECT_FALSE(Find("GenericPopup/Cancel"));

  Tap("GenericPopup/Accept");
  Player().AddCoins(1);
  // The popup stays after its button has opened the store link, so this tap must not start a
  // level.
  Tap("Play");
  EXPECT_THAT(host.OpenedUrls, ElementsAre(settings.Get("GooglePlayLink")));
  EXPECT_TRUE(Find("GenericPopup"));
  EXPECT_THAT(Game().StartedLevels, IsEmpty());
  EXPECT_THAT(console.TakeErrors(), IsEmpty());
}

}  // namespace

}  // namespace App
