#include <cstdlib>
#include <deque>
#include <map>
#include <random>

#include <fmt/ranges.h>

#include "app/Crosstown.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "game/scene/GameplayEngine.h"
#include "game/simulation/IngameBooster.h"
#include "tests/support/ShellTest.h"

// A seeded monkey plays the whole application, and checks after every action that the player can go on, that each
// level ends once, and that the stored progress changed only as the game's rules and the events seen explain.
//
// Each test plays its own fixed seed, 1 to 4, for two simulated minutes. A developer plays longer with simulated hours,
// and may move the seeds on:
//   CROSSTOWN_MONKEY_HOURS=10 CROSSTOWN_MONKEY_SEED=7 build/asan/app_tests --gtest_filter='*MonkeyTest.*'
// or runs the tests labelled "long", for eight hours each: ctest --preset asan -C Long -L long
namespace App {
namespace {

using namespace std::chrono_literals;
using namespace testing;
using namespace Testing;
using Engine::Seconds;

/// The stored progress, as the monkey reads it and foresees it.
struct Books {
  int Lives = 5;
  std::int64_t LivesTimer = 0;
  int Coins = 1000;
  int Stars = 0;
  std::map<std::string, int> Items;
  int CurrentLevel = 1;

  static constexpr auto Fields =
      std::tuple{Base::Key{"Lives", &Books::Lives}, Base::Key{"LivesTimer", &Books::LivesTimer},
                 Base::Key{"Coins", &Books::Coins}, Base::Key{"Stars", &Books::Stars},
                 Base::Key{"Items", &Books::Items}, Base::Key{"CurrentLevel", &Books::CurrentLevel}};

  bool operator==(const Books&) const = default;
};

/// An analytics event as the console echoes it: "Id: {key: value, ...}".
struct Event {
  std::string Id;
  std::map<std::string, std::string, std::less<>> Parameters;

  [[nodiscard]] std::string Get(std::string_view key) const {
    const auto found = Parameters.find(key);
    return found == Parameters.end() ? "" : found->second;
  }
  [[nodiscard]] int Number(std::string_view key) const { return std::atoi(Get(key).c_str()); }

  static std::optional<Event> Parse(std::string_view line) {
    const std::size_t open = line.find('{');
    if (open == std::string_view::npos || !line.ends_with('}')) return std::nullopt;
    Event event{.Id = std::string(line.substr(0, line.find(':'))), .Parameters = {}};
    for (const std::string_view pair : Base::Split(line.substr(open + 1, line.size() - open - 2), ',')) {
      const std::string_view trimmed = pair.starts_with(' ') ? pair.substr(1) : pair;
      const std::size_t colon = trimmed.find(": ");
      if (colon != std::string_view::npos) {
        event.Parameters.emplace(trimmed.substr(0, colon), trimmed.substr(colon + 2));
      }
    }
    return event;
  }
};

constexpr std::string_view PopupKinds[] = {"GenericPopup", "ContinuePopup", "LostPopup",
                                           "WonPopup",     "PregamePopup",  "QuitPopup"};
constexpr int MaxLives = 5;
/// Enough actions to leave any screen or popup, and to end any level.
constexpr int WayOutActions = 12;
/// A level that takes no tap and moves nothing for this long is stuck.
constexpr Seconds StuckLevel = 30s;

class MonkeyTest : public ShellTest, public WithParamInterface<unsigned> {
 protected:
  MonkeyTest() { configuration.reset(); }

  void Launch() override { App::Launch(configuration); }

  /// Plays until the application has run for that long, or until the first fault.
  void PlayFor(unsigned seed, Seconds duration) {
    SCOPED_TRACE(fmt::format("seed {}", seed));
    random.seed(seed);
    trail.clear();
    played = 0s;
    playing = duration;
    actions = wins = restarts = boosters = purchases = continues = 0;
    StartAfresh();
    while (played < duration && !HasFailure()) {
      if (std::ssize(trail) > 40) trail.pop_front();
      Act();
      Observe();
      ++actions;
    }
    if (HasFailure()) ADD_FAILURE() << "The last actions:\n" << fmt::format("{}", fmt::join(trail, "\n"));
    EXPECT_EQ(started, endings + abandoned + (levelUnderWay ? 1 : 0))
        << "each level ends once, unless the application closes in it";
    fmt::print(
        "Seed {}: {:.2f} hours, {} actions, {} restarts; {} levels started, {} won, {} left by a restart; {} boosters "
        "used, {} bought, {} continues\n",
        seed, played / 1h, actions, restarts, started, wins, abandoned, boosters, purchases, continues);
  }

 private:
  // ---- Acting -------------------------------------------------------------------------------------------------

  void StartAfresh() {
    // Somewhere with every item unlocked and a few of them empty, so that boosters are bought too.
    expected = Books{.Coins = Uniform(0, 1500), .CurrentLevel = Uniform(1, 40)};
    for (const auto& item : {"item_1", "item_2", "item_3", "item_4"}) expected.Items[item] = Uniform(0, 2);
    Start(Base::ToJsonText(expected));
    started = endings = abandoned = 0;
    levelUnderWay.reset();
    Note("start at level {} with {} coins", expected.CurrentLevel, expected.Coins);
    Observe();
  }

  void Act() {
    stepClock = {Now(), Now()};
    const bool inLevel = static_cast<bool>(Traffic::GameplayEngine::Instance);
    if (inLevel && isCareful && Uniform(0, 9) < 7) return TapCar(/*carefully=*/true);
    const int choice = Uniform(0, 99);
    if (inLevel && choice < 40) {
      if (choice < 25) return TapCar(/*carefully=*/choice < 15);
      return choice < 35 ? UseBooster() : QuitLevel();
    }
    switch (Uniform(0, 19)) {
      case 0:
      case 1:
      case 2:
      case 3: return Wait();
      case 4:
      case 5:
      case 6: return PressPlay();
      case 7:
      case 8:
      case 9: return TapAnywhere();
      case 10: return PauseAndResume();
      case 11: return JumpClock();
      case 12: return RestartApplication();
      case 13:
      case 14: return GoHome();
      default: return TapAnyButton();
    }
  }

  void PressPlay() {
    if (!CanPress("Play")) return TapAnyButton();
    Note("play");
    Press("Play");
    Run(1s);
  }

  void Wait() {
    if (Uniform(0, 9) == 0) return WalkAway();
    const Seconds span(Uniform(1, 50) / 10.0);
    Note("wait {:.1f} s", span.count());
    Run(span);
  }

  /// The player leaves for minutes, with whatever shows left open.
  void WalkAway() {
    const Seconds span = std::min(Seconds(Uniform(30, 300)), std::max(Seconds(1), playing - played));
    Note("walk away for {:.0f} s", span.count());
    Run(span);
  }

  void TapAnywhere() {
    const Engine::Vector2 point{static_cast<float>(Uniform(0, 1124)), static_cast<float>(Uniform(0, 2435))};
    Note("tap at ({}, {})", point.x, point.y);
    Press(point);
    Run(0.3s);
  }

  void TapAnyButton() {
    std::vector<Engine::Button*> buttons;
    for (Engine::Button* button : Engine::World::Current().Root().GetAllInChildren<Engine::Button>()) {
      if (button->IsInteractable) buttons.push_back(button);
    }
    if (buttons.empty()) return Wait();
    TapButton(*Pick(buttons));
  }

  void TapButton(const Engine::Button& button) {
    Note("tap {}", PathOf(button.Object()));
    Press(button.Object().Require<Engine::RectTransform>().ScreenPoint(Engine::Anchor::Center));
    Run(0.3s);
  }

  /// A vehicle that would get through, when careful; any, when not.
  void TapCar(bool carefully) {
    const auto& session = Traffic::GameplayEngine::Instance->Session();
    std::vector<int> cars;
    for (const auto& score : Traffic::HintIngameBooster::ScoreCars(session.State(), session.GetBoard())) {
      if (!carefully || score.Score > 0) cars.push_back(score.Car);
    }
    const Engine::SceneObject* car = cars.empty() ? nullptr : Find(fmt::format("Car {}", Pick(cars)));
    if (!car) return Wait();
    Note("tap {} {}", carefully ? "carefully" : "blindly", car->Name);
    Press(Engine::Camera::Main()->View().WorldToScreen(car->Position()));
    Run(Seconds(Uniform(1, 40) / 10.0));
  }

  void UseBooster() {
    const std::string button = fmt::format("Item{}", Uniform(1, 4));
    if (!CanPress(button)) return TapAnyButton();
    Note("choose {}", button);
    Press(button);
    Run(0.5s);
    if (Find("GenericPopup")) {
      if (Uniform(0, 2) == 0) WalkAway();
      return;
    }
    if (Uniform(0, 1) == 0 && Find("ClickAnywhere")) {
      Note("  and tap anywhere");
      Press("ClickAnywhere");
      Run(1s);
    } else if (Traffic::GameplayEngine::Instance) {
      TapCar(/*carefully=*/false);
    }
  }

  void QuitLevel() {
    const bool throughSettings = Uniform(0, 1) == 0;
    if (throughSettings && CanPress("Gear")) {
      Note("quit through the settings");
      Press("Gear");
      Run(0.5s);
      if (CanPress("Settings/Leave")) Press("Settings/Leave");
    } else if (CanPress("GameplayView/Quit")) {
      Note("quit");
      Press("GameplayView/Quit");
    } else {
      return TapAnyButton();
    }
    Run(0.5s);
    const bool confirms = Uniform(0, 2) > 0;
    const std::string answer = confirms ? "QuitPopup/Accept" : "QuitPopup/Cancel";
    if (CanPress(answer)) {
      Note("  and {}", confirms ? "confirm" : "stay");
      Press(answer);
      Run(0.5s);
    }
  }

  /// The phone puts the game away for a while; its clocks go on.
  void PauseAndResume() {
    const Base::TimeSpan away = std::chrono::seconds(Uniform(1, 1800));
    Note("pause for {} s", std::chrono::duration_cast<std::chrono::seconds>(away).count());
    application->SetPaused(true);
    RunFrames();
    host.PassTime(away);
    stepClock.second = std::max(stepClock.second, Now());
    application->SetPaused(false);
    Run(0.5s);
  }

  /// Somebody sets the wall clock, forward or back.
  void JumpClock() {
    const bool isFar = Uniform(0, 4) == 0;
    const int seconds = isFar ? Uniform(-3 * 86400, 3 * 86400) : Uniform(-7200, 7200);
    Note("move the clock by {} s", seconds);
    host.MoveClock(std::chrono::seconds(seconds));
    stepClock = {std::min(stepClock.first, Now()), std::max(stepClock.second, Now())};
    Run(1s);
  }

  void RestartApplication() {
    Note("restart");
    ++restarts;
    if (levelUnderWay) ++abandoned;
    levelUnderWay.reset();
    Open();
    if (!RunUntil([] { return Find("Play") && !Find("Splash"); })) {
      ADD_FAILURE() << "The application did not come back to the home screen after a restart.";
      return;
    }
    Run(0.3s);
  }

  /// Leaves whatever shows, as a player who wants the home screen would, within a bounded number of actions.
  void GoHome() {
    Note("go home");
    for (int action = 0; action < WayOutActions && !HasFailure(); ++action) {
      if (const Engine::SceneObject* popup = ShownPopup()) {
        const Engine::Button* way = nullptr;
        for (const Engine::Button* button : popup->GetAllInChildren<Engine::Button>()) {
          const bool isBetter = !way || button->Object().Name == "Close" ||
                                (button->Object().Name == "Accept" && way->Object().Name != "Close");
          if (button->IsInteractable && isBetter) way = button;
        }
        if (!way) break;
        TapButton(*way);
      } else if (Find("GameplayView")) {
        const char* way = CanPress("GameplayView/Quit") ? "GameplayView/Quit" : "ClickAnywhere";
        Note("  tap {}", way);
        if (Find(way)) Press(way);
      } else if (Find("Play")) {
        return;
      } else if (CanPress("NavBar/Home")) {
        Note("  tap NavBar/Home");
        Press("NavBar/Home");
      }
      Run(1s);
      Observe();
    }
    ADD_FAILURE() << "No way home within " << WayOutActions << " actions from " << Scene();
  }

  void Press(std::string_view path) {
    Press(Find(path)->Require<Engine::RectTransform>().ScreenPoint(Engine::Anchor::Center));
  }

  /// Remembers the item whose button is under the point, for an offer that may follow.
  void Press(Engine::Vector2 point) {
    const auto& items = App::Setup().Items;
    for (std::size_t index = 0; index < items.size(); ++index) {
      const auto* button = Find(fmt::format("ItemBar/Item{}", index + 1));
      if (button && button->Require<Engine::RectTransform>().CurrentFrame().Contains(point)) {
        chosenItem = items[index].Id;
      }
    }
    Tap(point);
  }

  void Run(Seconds span) {
    const int frames = std::max(1, static_cast<int>(std::lround(span / FrameTime)));
    for (int frame = 0; frame < frames; ++frame) {
      RunFrames();
      played += FrameTime;
      WatchLevel();
    }
    stepClock.second = std::max(stepClock.second, Now());
  }

  // ---- Checking -----------------------------------------------------------------------------------------------

  /// A level whose vehicles stand still while it takes no tap, with nothing on top, goes nowhere.
  void WatchLevel() {
    const auto* engine = Traffic::GameplayEngine::Instance.Get();
    if (!engine || engine->Session().AcceptsTaps() || engine->Session().State().IsAnyCarDriving() ||
        engine->Session().IsLossPending() || ShownPopup()) {
      stuckFor = 0s;
      return;
    }
    stuckFor += FrameTime;
    if (stuckFor > StuckLevel && !HasFailure()) ADD_FAILURE() << "A level takes no tap and goes nowhere: " << Scene();
  }

  void Observe() {
    for (const std::string& error : console.TakeErrors()) ADD_FAILURE() << "An error: " << error;
    std::ignore = console.TakeWarnings();
    for (const std::string& line : TakeEvents()) {
      if (const auto event = Event::Parse(line)) Account(*event);
    }
    if (Find("GenericPopup")) {
      shownGeneric = {TextOf("GenericPopup/Title"), TextOf("GenericPopup/Message")};
      if (isGenericNew) {
        // The offer is for the last item pressed before it showed; a press behind it reaches no item.
        offeredItem = chosenItem;
        CreditShop();
      }
    }
    if (Find("ContinuePopup")) continuePrice = std::atoi(TextOf("ContinuePopup/Accept").c_str());
    isGenericNew = false;

    const auto text = Engine::StoredSettings::Current().GetText("MetagamePlayerCache");
    if (!text) return;
    Books stored;
    try {
      stored = Base::FromJsonText<Books>(*text);
    } catch (const Base::JsonError& error) {
      ADD_FAILURE() << "The stored progress can't be read: " << error.what() << "\n" << *text;
      return;
    }
    ExplainRefills(stored);
    if (stored != expected) {
      ADD_FAILURE() << "The books don't add up.\n  stored:   " << *text
                    << "\n  expected: " << Base::ToJsonText(expected);
      expected = stored;
    }
  }

  void Account(const Event& event) {
    const std::string popup = event.Get("popup_name");
    if (event.Id == "LevelStarted") {
      ++started;
      if (levelUnderWay) ADD_FAILURE() << "Level " << event.Get("level_id") << " started inside " << *levelUnderWay;
      if (event.Number("level_id") != expected.CurrentLevel) ADD_FAILURE() << "Not the current level started.";
      if (expected.Lives <= 0) ADD_FAILURE() << "A level started without a life.";
      levelUnderWay = event.Number("level_id");
      // Some levels are played to be won.
      isCareful = Uniform(0, 1) == 0;
    } else if (event.Id == "LevelWon") {
      EndLevel("won");
      ++wins;
      Win(event.Number("rewards"));
    } else if (event.Id == "PopupShow" && popup == "LostPopup") {
      EndLevel("lost");
      LoseLife();
    } else if (event.Id == "PopupResult" && event.Get("result") == "True") {
      if (popup == "ContinuePopup" && expected.Coins >= continuePrice) {
        expected.Coins -= continuePrice;
        ++continues;
      }
      if (popup == "GenericPopup") AnswerYes();
    } else if (event.Id == "PopupShow" && popup == "GenericPopup") {
      isGenericNew = true;
    } else if (event.Id == "ItemUsed") {
      int& stock = expected.Items[event.Get("item_id")];
      if (stock <= 0) ADD_FAILURE() << "An item was used from an empty stock: " << event.Get("item_id");
      stock = std::max(stock, 1) - 1;
      ++boosters;
    }
  }

  void EndLevel(std::string_view how) {
    Note("  the level is {}", how);
    if (!levelUnderWay) ADD_FAILURE() << "A level was " << how << " that was not under way.";
    levelUnderWay.reset();
    ++endings;
  }

  /// The reward, a star, the next level, and the item that unlocks there.
  void Win(int rewards) {
    expected.Coins += rewards;
    ++expected.Stars;
    ++expected.CurrentLevel;
    const auto& items = Config().PlayerConfig().Items;
    const auto unlocked = std::ranges::find(items, expected.CurrentLevel, &Metagame::ItemConfig::UnlocksAt);
    if (unlocked != items.end()) expected.Items[unlocked->Id] = unlocked->InitialAmount;
  }

  /// A lost life starts the refill, unless one is running; its start is some moment of this step.
  void LoseLife() {
    if (expected.LivesTimer == 0) lossWindow = stepClock;
    expected.Lives = std::max(0, expected.Lives - 1);
  }

  /// The questions that cost coins when the answer is yes.
  void AnswerYes() {
    const auto& [title, message] = shownGeneric;
    if (title == "Out of stock!" && message.starts_with("Do you want to purchase")) {
      const auto& items = Config().PlayerConfig().Items;
      const auto item = std::ranges::find(items, offeredItem, &Metagame::ItemConfig::Id);
      // The question is asked only of an item with a price.
      const std::optional<int> price = item != items.end() ? item->Cost : std::nullopt;
      if (price && expected.Coins >= *price) {
        expected.Coins -= *price;
        ++expected.Items[offeredItem];
        ++purchases;
      }
    } else if (title == "Full Life") {
      const int price = std::atoi(message.substr(message.find(" for ") + 5).c_str());
      if (expected.Coins >= price) {
        expected.Coins -= price;
        expected.Lives = MaxLives;
        expected.LivesTimer = 0;
      }
    }
  }

  /// A pack from the shop, which this configuration gives away.
  void CreditShop() {
    constexpr std::string_view Thanks = "Thank you! You got ";
    if (shownGeneric.second.starts_with(Thanks)) {
      expected.Coins += std::atoi(shownGeneric.second.substr(Thanks.size()).c_str());
    }
  }

  /// Lives come back one a refill interval after the timer began, which moves on by as much, until they are full.
  void ExplainRefills(const Books& stored) {
    if (lossWindow) {
      if (stored.LivesTimer >= lossWindow->first && stored.LivesTimer <= lossWindow->second) {
        expected.LivesTimer = stored.LivesTimer;
      }
      lossWindow.reset();
    }
    // A refill that would begin later than the clock begins at the clock, at some moment of this step.
    if (expected.LivesTimer > stepClock.first && stored.LivesTimer < expected.LivesTimer &&
        stored.LivesTimer >= stepClock.first && stored.LivesTimer <= stepClock.second) {
      expected.LivesTimer = stored.LivesTimer;
    }
    if (stored.Lives > MaxLives) ADD_FAILURE() << "More than " << MaxLives << " lives.";
    const int refilled = stored.Lives - expected.Lives;
    if (refilled <= 0 || expected.LivesTimer == 0) return;
    const std::int64_t interval = Config().PlayerConfig().RefillTimer;
    const std::int64_t timer = expected.LivesTimer + refilled * interval;
    if (stepClock.second <= timer) return;
    expected.Lives = stored.Lives;
    expected.LivesTimer = stored.Lives == MaxLives ? 0 : timer;
  }

  // ---- Describing ---------------------------------------------------------------------------------------------

  [[nodiscard]] static const Engine::SceneObject* ShownPopup() {
    for (const std::string_view kind : PopupKinds) {
      if (const auto* popup = Find(kind)) return popup;
    }
    return nullptr;
  }

  [[nodiscard]] static std::string PathOf(const Engine::SceneObject& object) {
    std::string path = object.Name;
    for (const auto* parent = object.Parent(); parent && parent->Parent(); parent = parent->Parent()) {
      path = parent->Name + "/" + path;
    }
    return path;
  }

  [[nodiscard]] std::string Scene() const {
    const auto* popup = ShownPopup();
    std::string scene = popup ? fmt::format("{} \"{}\"", popup->Name, TextOf(popup->Name)) : "no popup";
    if (Find("GameplayView")) scene += ", in a level";
    if (Find("Play")) scene += ", with the home screen";
    return scene;
  }

  template <class... Args>
  void Note(fmt::format_string<Args...> format, Args&&... args) {
    trail.push_back(fmt::format("{:>8.1f} s  ", std::chrono::duration<double>(host.Uptime()).count()) +
                    fmt::format(format, std::forward<Args>(args)...));
  }

  [[nodiscard]] int Uniform(int low, int high) { return std::uniform_int_distribution(low, high)(random); }
  template <class T>
  [[nodiscard]] T Pick(const std::vector<T>& choices) {
    return choices[Uniform(0, static_cast<int>(choices.size()) - 1)];
  }
  [[nodiscard]] std::int64_t Now() const { return host.UtcNow().UnixSeconds(); }

  std::mt19937 random;
  std::deque<std::string> trail;
  Books expected;
  std::optional<int> levelUnderWay;
  int started = 0;
  int endings = 0;
  int abandoned = 0;
  /// The earliest and latest clock of the current step, in Unix seconds.
  std::pair<std::int64_t, std::int64_t> stepClock;
  std::optional<std::pair<std::int64_t, std::int64_t>> lossWindow;
  std::pair<std::string, std::string> shownGeneric;
  bool isGenericNew = false;
  bool isCareful = false;
  int continuePrice = 0;
  std::string chosenItem;
  std::string offeredItem;
  Seconds stuckFor = 0s;
  Seconds played = 0s;
  Seconds playing = 0s;
  int actions = 0;
  int wins = 0;
  int restarts = 0;
  int boosters = 0;
  int purchases = 0;
  int continues = 0;
};

TEST_P(MonkeyTest, PlaysWithoutLosingAnything) {
  const char* hours = std::getenv("CROSSTOWN_MONKEY_HOURS");
  const char* firstSeed = std::getenv("CROSSTOWN_MONKEY_SEED");
  PlayFor((firstSeed ? static_cast<unsigned>(std::atol(firstSeed)) : 1) + GetParam(),
          hours ? Seconds(std::atof(hours) * 1h) : Seconds(2min));
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, Range(0U, 4U));

}  // namespace
}  // namespace App
