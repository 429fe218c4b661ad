#include "API/Core/ICorvanaPlatform.h"
#include "API/Identification/IPlatformIdentification.h"
#include "shell/startup/GameInitializer.h"
#include "tests/support/AppTest.h"

namespace App {
namespace {

using namespace testing;
using namespace Testing;
namespace fs = std::filesystem;

/// The whole application with an account, on a small configuration, killed at each step of saving in turn and started
/// again on what the disk held at that moment.
class SaveCrashTest : public AppTest {
 protected:
  void Launch() override {
    AppTest::Launch();
    billingCalls = phone->Billing->Called.Subscribe([this](const std::string& call) {
      if (call.starts_with("FinishTransaction")) savedAtFinish.push_back(*Base::ReadFile(StoredFile()));
    });
  }

  /// The player's stored progress.
  static std::string Progress() {
    return Engine::StoredSettings::Current().GetText("MetagamePlayerCache").value_or("(none)");
  }

  /// Puts the folder's contents in place of the data folder's, with nothing running.
  void Replace(const fs::path& contents) {
    application.reset();
    phone.reset();
    for (const auto& entry : fs::directory_iterator(dataFolder.Path())) fs::remove_all(entry.path());
    fs::copy(contents, dataFolder.Path(), fs::copy_options::recursive);
  }

  /// A player with some progress and an account, as the data folder holds them with nothing running.
  void StartAPlayer() {
    Start(R"({"Coins": 500, "CurrentLevel": 3})");
    RunFor(2s);
    old = Progress();
    application->Quit();
    fs::copy(dataFolder.Path(), before.Path(), fs::copy_options::recursive);
  }

  [[nodiscard]] fs::path StoredFile() const { return dataFolder / Engine::StoredSettings::FileName; }

  /// Whether the sandbox store's books in the folder hold an order that is not finished.
  [[nodiscard]] static bool HoldsAnOpenOrder(const fs::path& folder) {
    const auto books = Base::ReadFile(folder / "Device" / "sandbox_store.json");
    return books && books->find("OrderId") != std::string::npos;
  }

  /// From the player's data runs `prepare`, then `play` with the process dying at its first step of saving, then at its
  /// second, and so on until it lives to the end. Each time the application starts again on what the disk held, and
  /// `restarted` is given that; gives the progress that each of those starts found. The last run's progress is
  /// `lived`.
  std::vector<std::string> KillAtEachStep(const std::function<void()>& prepare,
                                          const std::function<void(const FailingDisk&)>& play,
                                          const std::function<void(const fs::path& wreck)>& restarted = {}) {
    std::vector<std::string> found;
    for (int steps = 0;; ++steps) {
      SCOPED_TRACE(steps);
      Replace(before.Path());
      prepare();
      const TemporaryFolder wreck;
      bool hasDied = false;
      {
        const FailingDisk disk(steps, dataFolder.Path(), wreck.Path());
        play(disk);
        hasDied = disk.HasFailed();
      }
      std::ignore = console.TakeErrors();
      if (!hasDied) break;

      Replace(wreck.Path());
      Start();
      if (restarted) restarted(wreck.Path());
      found.push_back(Progress());
      EXPECT_THAT(dataFolder.Files(), Not(Contains(EndsWith(".damaged"))));
      ExpectTheFirstAccount();
    }
    lived = Progress();
    return found;
  }

  /// KillAtEachStep of tapping the pack in the shop, after `started` in each run; `restarted` also hears whether the
  /// pack's transaction was finished before the process died.
  void KillAtEachStepOfBuying(std::string_view pack, const std::function<void()>& started,
                              const std::function<void(const fs::path& wreck, bool wasFinished)>& restarted) {
    std::size_t finishesBefore = 0;
    bool wasFinished = false;
    KillAtEachStep(
        [&] {
          Start();
          started();
          GoTo("Shop");
          finishesBefore = savedAtFinish.size();
        },
        [&](const FailingDisk&) {
          Tap(pack);
          RunFor(1s);
          wasFinished = savedAtFinish.size() > finishesBefore;
        },
        [&](const fs::path& wreck) { restarted(wreck, wasFinished); });
  }

  void RunToHomeOrDeath(const FailingDisk& disk) {
    std::ignore = RunUntil([&disk] { return disk.HasFailed() || (Find("Play") && !Find("Splash")); });
  }

  TemporaryFolder before;
  std::string old;
  std::string lived;
  /// The stored settings on disk at each moment that a transaction was finished.
  std::vector<std::string> savedAtFinish;
  Base::Subscription billingCalls;
};

TEST_F(SaveCrashTest, AKillWhileStartingKeepsTheProgressAndTheAccount) {
  StartAPlayer();

  // A start saves the account's records again.
  const auto found = KillAtEachStep([] {},
                                    [this](const FailingDisk& disk) {
                                      Open();
                                      RunToHomeOrDeath(disk);
                                    });

  EXPECT_THAT(found, AllOf(SizeIs(Gt(20)), Each(old)));
}

TEST_F(SaveCrashTest, AKillAtAnyStepOfTheFirstStartKeepsTheAccountThatTheServerMade) {
  // The back end answers the creation with an id of its own, not the one that the player record proposed.
  const fs::path account = fs::path("Development-Data") / "platform_account_manager.json";
  int kills = 0;
  int killsWithTheAccount = 0;
  for (int steps = 0;; ++steps) {
    SCOPED_TRACE(steps);
    Replace(before.Path());
    backEnd = ScriptedBackEnd();
    ServeTheTestAccount(backEnd);
    const TemporaryFolder wreck;
    bool hasDied = false;
    {
      const FailingDisk disk(steps, dataFolder.Path(), wreck.Path());
      Open();
      RunToHomeOrDeath(disk);
      RunFor(2s);
      hasDied = disk.HasFailed();
    }
    std::ignore = console.TakeErrors();
    if (!hasDied) break;
    ++kills;

    const bool wasStored = Base::ReadFile(wreck / account).value_or("").find(AccountId) != std::string::npos;
    Replace(wreck.Path());
    backEnd = ScriptedBackEnd();
    ServeTheTestAccount(backEnd);
    Start();
    EXPECT_EQ(GameInitializer::Platform.lock()->Identification().Player().AccountId, AccountId);
    if (!wasStored) continue;
    ++killsWithTheAccount;
    EXPECT_THAT(backEnd.RequestsTo("POST /accounts"), IsEmpty()) << "a new account";
    const auto signIns = backEnd.RequestsTo("POST /accounts:authenticate");
    ASSERT_THAT(signIns, SizeIs(1));
    EXPECT_THAT(signIns.back().Body, AllOf(HasSubstr(AccountId), HasSubstr(Token)));
  }
  EXPECT_GT(kills, 10);
  EXPECT_GT(killsWithTheAccount, 0);
}

TEST_F(SaveCrashTest, AKillAtAnyStepOfASaveLeavesTheOldProgressOrTheNew) {
  StartAPlayer();

  const auto found = KillAtEachStep([this] { Start(); },
                                    [this](const FailingDisk&) {
                                      Player().IncreaseLevel();
                                      Player().AddCoins(25);
                                      RunFrames();
                                    });

  EXPECT_THAT(lived, AllOf(HasSubstr(R"("Coins":525,)"), HasSubstr(R"("CurrentLevel":4)")));
  EXPECT_THAT(found, AllOf(Each(AnyOf(old, lived)), Contains(old), Contains(lived)));
}

TEST_F(SaveCrashTest, AKillAtAnyStepOfAPurchaseGivesWhatWasPaidOnceBeforeItsTransactionIsFinished) {
  configuration = R"({"Gameplay": {"levels": []},
                      "Shop": {"LoadIaps": true, "CoinOffers": [{"SKU": "small", "AmountCoins": 500}]}})";
  settings = settings.OverriddenBy(
      R"({"SandboxStore": [{"Sku": "small", "Name": "Small", "Price": "$0.99", "PriceMicros": 990000}]})");
  StartAPlayer();

  std::vector<bool> paid;
  KillAtEachStepOfBuying(
      "Pack1", [] {},
      [&](const fs::path& wreck, bool wasFinished) {
        // The store's books hold a paid order until its transaction is finished.
        const bool isPaid = HoldsAnOpenOrder(wreck) || wasFinished;
        paid.push_back(isPaid);
        RunFor(1s);
        EXPECT_EQ(Player().Coins(), isPaid ? 1000 : 500);
        EXPECT_FALSE(HoldsAnOpenOrder(dataFolder.Path()));
      });

  const auto holdsCoins = [](int coins) { return HasSubstr(fmt::format(R"(\"Coins\":{},)", coins)); };
  EXPECT_THAT(lived, HasSubstr(R"("Coins":1000,)"));
  EXPECT_THAT(paid, AllOf(Contains(true), Contains(false)));
  EXPECT_THAT(savedAtFinish, AllOf(Not(IsEmpty()), Each(holdsCoins(1000))));
}

TEST_F(SaveCrashTest, AKillAtAnyStepOfAPurchaseAfterAnUnfinishedOneAndFortyOthersCreditsEachOnce) {
  configuration = R"({"Gameplay": {"levels": []},
                      "Shop": {"LoadIaps": true, "CoinOffers": [{"SKU": "small", "AmountCoins": 500},
                                                                {"SKU": "large", "AmountCoins": 9000}]}})";
  settings = settings.OverriddenBy(R"({"SandboxStore": [{"Sku": "small", "Name": "Small", "Price": "$0.99"},
                                                         {"Sku": "large", "Name": "Large", "Price": "$9.99"}]})");
  Start(R"({"Coins": 500, "CurrentLevel": 3})");
  RunFor(2s);
  GoTo("Shop");
  const auto books = dataFolder / "Device" / "sandbox_store.json";
  std::optional<std::string> unfinished;
  const auto watch = phone->Billing->Called.Subscribe([&](const std::string& call) {
    if (call == "FinishTransaction(small)") unfinished = Base::ReadFile(books);
  });
  const auto buy = [this](std::string_view pack) {
    Tap(pack);
    RunFor(1s);
    Tap("GenericPopup/Accept");
  };
  buy("Pack1");
  for (int pack = 0; pack < 40; ++pack) buy("Pack2");
  const int coins = 500 + 500 + 40 * 9000;
  ASSERT_EQ(Player().Coins(), coins);
  application->Quit();
  // The store could not finish the first of them.
  ASSERT_TRUE(unfinished);
  Base::ReplaceFile(books, *unfinished);
  fs::copy(dataFolder.Path(), before.Path(), fs::copy_options::recursive);

  KillAtEachStepOfBuying(
      "Pack2", [&] { EXPECT_EQ(Player().Coins(), coins); },
      [&](const fs::path& wreck, bool wasFinished) {
        const bool isPaid =
            Base::ReadFile(wreck / "Device" / "sandbox_store.json").value_or("").find("large") != std::string::npos ||
            wasFinished;
        RunFor(1s);
        EXPECT_EQ(Player().Coins(), coins + (isPaid ? 9000 : 0));
        EXPECT_FALSE(HoldsAnOpenOrder(dataFolder.Path()));
      });
  EXPECT_THAT(lived, HasSubstr(fmt::format(R"("Coins":{},)", coins + 9000)));
}

}  // namespace
}  // namespace App
