/*
 * Checks that a player keeps the first account when saving fails or the stored files are damaged.
 * The account and the player record are separate files, and each test spoils one of them or
 * interrupts its writing, then starts the application again on what is left. ExpectTheAccountKept
 * is the common ending: it starts anew, so the state under test must already be on the disk, and a
 * fault must have ended before it is called.
 */
#include <cerrno>

#include <nlohmann/json.hpp>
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

/// While it lives, every write of the files of one name fails, as a full disk would for them alone.
class FailingFile : private Base::FileCalls {
 public:
  // Files are written under a second name ending in ".new", and only that name is matched, so
  // reading the real file still works. Substitute replaces the calls for the whole process, so two
  // of these must not live at once: the end of one would also remove the other.
  explicit FailingFile(std::string name) : name(std::move(name) + ".new") { Substitute(this); }
  FailingFile(const FailingFile&) = delete;
  FailingFile& operator=(const FailingFile&) = delete;
  ~FailingFile() override { Substitute(nullptr); }

 private:
  int Open(const char* path, int flags, mode_t mode) override {
    if (!std::string_view(path).ends_with(name)) return FileCalls::Open(path, flags, mode);
    // Callers learn the reason from errno, as with the real open, so it must be set before -1 is
    // returned.
    errno = ENOSPC;
    return -1;
  }

  std::string name;
};

/// The whole application with an account, whose stored account and player record meet a failed save or damage.
class AccountFilesTest : public AppTest {
 protected:
  [[nodiscard]] fs::path AccountFile() const { return dataFolder / "Development-Data/platform_account_manager.json"; }
  [[nodiscard]] fs::path PlayerFile() const { return dataFolder / "Development-Data/player_data.json"; }

  /// A start that makes the account and quits.
  void StartAPlayer() {
    Start();
    RunFor(2s);
    application->Quit();
    // Proves that there is a stored account to lose; without it the tests of damage could pass or
    // fail for the wrong reason.
    ASSERT_THAT(Base::ReadFile(AccountFile()), Optional(HasSubstr(AccountId)));
  }

  /// Starts on what the disk holds now: the first account with its token, and its file still in place.
  void ExpectTheAccountKept() {
    Start();
    RunFor(2s);
    ExpectTheFirstAccount();
    EXPECT_THAT(Base::ReadFile(AccountFile()), Optional(HasSubstr(AccountId)));
    // The dot at the end matters: it lets the account file itself through and catches any leftover
    // beside it, such as a ".new" or a ".damaged" one.
    EXPECT_THAT(dataFolder.Files(), Not(Contains(HasSubstr("platform_account_manager.json."))));
  }

  /// The player record as it is stored, with its members changed.
  [[nodiscard]] std::string PlayerRecordWith(const Base::Json& members) const {
    Base::Json record = Base::ParseJson(*Base::ReadFile(PlayerFile()));
    // Members of the same name are overwritten and the rest stay, so the record remains valid
    // apart from the change.
    record.update(members);
    return Base::JsonText(record);
  }

  /// The account's id with one digit changed.
  static inline const std::string DamagedId = "11111111-2222-4333-8444-555555555565";
};

// Lets a different file operation fail in each round, by counting up `steps`, until a start gets
// through without reaching the failing one. After each failure a second start on the same folder
// must end with one account created in all.
TEST_F(AccountFilesTest, AFirstStartThatAnyFileOperationFailsInKeepsTheFirstAccount) {
  int failures = 0;
  for (int steps = 0;; ++steps) {
    SCOPED_TRACE(steps);
    // Everything of the last round goes first, the application before its files, so that nothing
    // is written into the emptied folder. The back end is new too, which sets its request counts
    // to zero.
    application.reset();
    phone.reset();
    for (const auto& entry : fs::directory_iterator(dataFolder.Path())) fs::remove_all(entry.path());
    backEnd = ScriptedBackEnd();
    ServeTheTestAccount(backEnd);

    std::string failed;
    {
      const FailingStep disk(steps, dataFolder.Path());
      Open();
      RunFor(2s);
      application->Quit();
      // Empty when the start finished before the chosen step came up, which means every step has
      // had its turn.
      failed = disk.Failed();
    }
    std::ignore = console.TakeErrors();
    std::ignore = console.TakeWarnings();
    if (failed.empty()) break;
    SCOPED_TRACE(failed);
    ++failures;
    // Tells the two cases apart. With 0 the second start creates the account; with 1 it has to
    // sign in with the id and token that the first one managed to store, since the total may not
    // reach 2.
    const std::size_t createdAtFirst = backEnd.RequestsTo("POST /accounts").size();

    Open();
    RunFor(2s);
    EXPECT_EQ(backEnd.RequestsTo("POST /accounts").size(), 1) << "a new account";
    EXPECT_EQ(GameInitializer::Platform.lock()->Identification().Player().AccountId, AccountId);
    if (createdAtFirst == 1) {
      const auto signIns = backEnd.RequestsTo("POST /accounts:authenticate");
      ASSERT_THAT(signIns, Not(IsEmpty()));
      EXPECT_THAT(signIns.back().Body, AllOf(HasSubstr(AccountId), HasSubstr(Token)));
    }
    EXPECT_THAT(console.TakeErrors(), IsEmpty());
    std::ignore = console.TakeWarnings();
  }
  // Guards the loop itself: if failures were no longer injected, it would end in its first round
  // and pass without testing anything.
  EXPECT_GT(failures, 50);
}

TEST_F(AccountFilesTest, AnAccountWhoseSaveFailedIsSavedAtTheNextChance) {
  {
    const FailingFile full("platform_account_manager.json");
    Start();
    RunFor(2s);
    EXPECT_FALSE(fs::exists(AccountFile()));
  }
  EXPECT_THAT(console.TakeErrors(),
              ElementsAre(AllOf(HasSubstr("platform_account_manager.json was not saved"), HasSubstr("next chance"))));
  // The disk works again from here, so the account can be saved while running or at the quit,
  // without a new one being made.
  RunFor(2s);
  application->Quit();
  ExpectTheAccountKept();
}

/// A player record that can't be used, and whether it is damage that is kept aside.
struct Damage {
  std::string Name;
  // Makes the new contents from the good record; nullopt means that the file is removed.
  std::function<std::optional<std::string>(const std::string& record)> Contents;
  bool IsSetAside;

  friend void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.Name; }
};

class UnusablePlayerRecordTest : public AccountFilesTest, public WithParamInterface<Damage> {};

TEST_P(UnusablePlayerRecordTest, AStartWithoutAUsablePlayerRecordTakesTheStoredAccount) {
  StartAPlayer();
  const auto damaged = GetParam().Contents(*Base::ReadFile(PlayerFile()));
  if (damaged) {
    Base::ReplaceFile(PlayerFile(), *damaged);
  } else {
    fs::remove(PlayerFile());
  }

  ExpectTheAccountKept();
  EXPECT_THAT(Base::ReadFile(PlayerFile()), Optional(HasSubstr(AccountId)));
  const auto aside = Base::ReadFile(dataFolder / "Development-Data/player_data.json.damaged");
  // The file put aside must hold the damaged text unchanged. For a missing record there is nothing
  // to keep, so no such file may appear.
  EXPECT_EQ(aside, GetParam().IsSetAside ? damaged : std::nullopt);
}

std::string WithId(const std::string& record, const std::string& id) {
  Base::Json json = Base::ParseJson(record);
  // Both ids change, because a record with only a wrong accountId is repaired from its publicId
  // and would not count as damage.
  json["accountId"] = json["publicId"] = id;
  return Base::JsonText(json);
}

// The names become part of the test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Records, UnusablePlayerRecordTest,
    Values(Damage{"Missing", [](const std::string&) { return std::nullopt; }, false},
           Damage{"CutInHalf", [](const std::string& record) { return record.substr(0, record.size() / 2); }, true},
           Damage{"EmptyObject", [](const std::string&) { return "{}"; }, true},
           Damage{"IdThatIsNoUuid", [](const std::string& record) { return WithId(record, "player-1"); }, true}),
    [](const TestParamInfo<Damage>& info) { return info.param.Name; });

TEST_F(AccountFilesTest, APlayerRecordWhoseSaveNeverSucceededTakesTheStoredAccount) {
  {
    const FailingFile full("player_data.json");
    Start();
    RunFor(2s);
    application->Quit();
  }
  std::ignore = console.TakeErrors();
  ASSERT_FALSE(fs::exists(PlayerFile()));
  ExpectTheAccountKept();
}

TEST_F(AccountFilesTest, AnOlderRecordThatMovesToItsPublicIdKeepsTheAccountOfThatId) {
  StartAPlayer();
  // Only accountId differs; publicId still names the stored account, and the record is expected to
  // move to it.
  Base::ReplaceFile(PlayerFile(), PlayerRecordWith({{"accountId", DamagedId}}));
  ExpectTheAccountKept();
  EXPECT_THAT(Base::ParseJson(*Base::ReadFile(PlayerFile()))["accountId"], AccountId);
}

TEST_F(AccountFilesTest, AnAccountFileThatCantBeReadIsLeftAloneBesideAnOlderRecord) {
  StartAPlayer();
  const std::string account = *Base::ReadFile(AccountFile());
  Base::ReplaceFile(PlayerFile(), PlayerRecordWith({{"accountId", DamagedId}}));
  // A folder in its place fails the read, as another user's file would.
  fs::remove(AccountFile());
  fs::create_directory(AccountFile());
  Start();
  RunFor(2s);
  application->Quit();
  std::ignore = console.TakeWarnings();
  // The start may neither replace what it could not read nor move it aside.
  EXPECT_TRUE(fs::is_directory(AccountFile()));

  fs::remove_all(AccountFile());
  Base::ReplaceFile(AccountFile(), account);
  // With the file back, the first account must return, so the start in between must not have tied
  // the player record to another one.
  ExpectTheAccountKept();
}

}  // namespace
}  // namespace App
