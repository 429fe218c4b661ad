#include <sys/stat.h>

#include "API/Core/ICorvanaPlatform.h"
#include "API/Identification/IPlatformIdentification.h"
#include "shell/startup/GameInitializer.h"
#include "tests/support/AppTest.h"

namespace App {
namespace {

using namespace testing;
using namespace Testing;
namespace fs = std::filesystem;

/// The whole application with progress, items, a bought pack and an account, where a stored file can't be read for
/// one start.
class UnreadableFilesTest : public AppTest {
 protected:
  UnreadableFilesTest() {
    configuration = R"({"Gameplay": {"levels": []},
                        "Shop": {"LoadIaps": true, "CoinOffers": [{"SKU": "small", "AmountCoins": 500}]}})";
    settings = settings.OverriddenBy(
        R"({"SandboxStore": [{"Sku": "small", "Name": "Small", "Price": "$0.99", "PriceMicros": 990000}]})");
  }

  /// What the player and the SDK keep: coins, level, items, the account and the installs.
  struct Kept {
    int Coins = 0;
    int Level = 0;
    Base::OrderedMap<int> Items;
    std::string AccountId;
    std::string DeviceId;
    std::string InstallId;

    bool operator==(const Kept&) const = default;
    friend void PrintTo(const Kept& kept, std::ostream* out) {
      *out << fmt::format("{} coins, level {}, {} items, account {}, device {}, install {}", kept.Coins, kept.Level,
                          kept.Items.size(), kept.AccountId, kept.DeviceId, kept.InstallId);
    }
  };

  /// A start on something that can't be read in the file's place, which must leave it there and set nothing aside.
  void StartOnTheUnreadable() {
    Start();
    RunFor(2s);
    application->Quit();
    std::ignore = console.TakeWarnings();
    std::ignore = console.TakeErrors();
    EXPECT_THAT(dataFolder.Files(), Not(Contains(HasSubstr(".damaged"))));
  }

  /// The file is back as it was, and the next start has everything that was kept.
  void ExpectAllBackOnceReadable(const fs::path& file, const std::string& contents, const Kept& before) {
    fs::remove(file);
    Base::ReplaceFile(file, contents);
    Start();
    RunFor(2s);
    EXPECT_EQ(WhatIsKept(), before);
    ExpectTheFirstAccount();
  }

  [[nodiscard]] static Kept WhatIsKept() {
    const auto platform = GameInitializer::Platform.lock();
    const auto& identification = platform->Identification();
    return {.Coins = Player().Coins(),
            .Level = Player().CurrentLevel(),
            .Items = Player().Items(),
            .AccountId = identification.Player().AccountId,
            .DeviceId = identification.DeviceId(),
            .InstallId = identification.CurrentInstall().GameInstallId};
  }
};

TEST_F(UnreadableFilesTest, AStartThatCantReadAFileLosesNothingOfIt) {
  Start(R"({"Coins": 500, "CurrentLevel": 9, "Items": {"item_2": 3}})");
  GoTo("Shop");
  phone->Billing->AtCheckout = Device::Billing::Checkout::Pay;
  Tap("Pack1");
  RunFor(1s);
  ASSERT_EQ(Player().Coins(), 1000);
  const Kept before = WhatIsKept();
  application->Quit();
  const std::vector<std::string> files = dataFolder.Files();
  ASSERT_THAT(files, IsSupersetOf({"stored_settings.json", "Device/key_store.key", "Device/sandbox_store.json",
                                   "Development-Data/player_data.json", "Development-Data/platform_identification.json",
                                   "Development-Data/platform_account_manager.json"}));

  for (const std::string& name : files) {
    SCOPED_TRACE(name);
    const fs::path file = dataFolder / name;
    const std::string contents = *Base::ReadFile(file);
    // A folder in the file's place fails the read, as a failing disk would.
    fs::remove(file);
    fs::create_directory(file);
    StartOnTheUnreadable();

    // The file is readable again, unless the start put another in its place.
    EXPECT_TRUE(fs::is_directory(file));
    if (!fs::is_directory(file)) continue;
    ExpectAllBackOnceReadable(file, contents, before);
    EXPECT_THAT(dataFolder.Files(), Not(Contains(HasSubstr(".damaged"))));
  }
}

TEST_F(UnreadableFilesTest, ADeviceOrAPipeInAFilesPlaceIsLeftAloneAndHoldsUpNothing) {
  Start(R"({"Coins": 500, "CurrentLevel": 9, "Items": {"item_2": 3}})");
  const Kept before = WhatIsKept();
  application->Quit();

  for (const std::string name : {"stored_settings.json", "Development-Data/player_data.json",
                                 "Development-Data/platform_account_manager.json", "Device/key_store.key"}) {
    for (const bool isPipe : {false, true}) {
      SCOPED_TRACE(name + (isPipe ? " as a pipe" : " as a device"));
      const fs::path file = dataFolder / name;
      const std::string contents = *Base::ReadFile(file);
      fs::remove(file);
      if (isPipe) {
        ASSERT_EQ(::mkfifo(file.c_str(), S_IRUSR | S_IWUSR), 0);
      } else {
        fs::create_symlink("/dev/null", file);
      }
      StartOnTheUnreadable();
      EXPECT_EQ(fs::symlink_status(file).type(), isPipe ? fs::file_type::fifo : fs::file_type::symlink);
      ExpectAllBackOnceReadable(file, contents, before);
      application->Quit();
    }
  }
}

TEST_F(UnreadableFilesTest, APackBoughtWhileTheProgressCantBeReadIsCreditedOnceByTheNextStartThatCan) {
  Start(R"({"Coins": 500, "CurrentLevel": 9})");
  application->Quit();
  const fs::path file = dataFolder / Engine::StoredSettings::FileName;
  const std::string contents = *Base::ReadFile(file);
  fs::remove(file);
  fs::create_directory(file);

  Start();
  GoTo("Shop");
  phone->Billing->AtCheckout = Device::Billing::Checkout::Pay;
  Tap("Pack1");
  RunFor(1s);
  application->Quit();
  std::ignore = console.TakeWarnings();
  EXPECT_THAT(console.TakeErrors(), Contains(HasSubstr("not saved yet")));

  fs::remove(file);
  Base::ReplaceFile(file, contents);
  for (int start = 0; start < 2; ++start) {
    Start();
    RunFor(1s);
    EXPECT_EQ(Player().Coins(), 1000);
    EXPECT_EQ(Player().CurrentLevel(), 9);
  }
}

}  // namespace
}  // namespace App
