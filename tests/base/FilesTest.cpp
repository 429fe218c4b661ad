/*
 * Exercises saves and reads in a real temporary folder, with disks that fail part way and with
 * folders, pipes and devices where a file is expected. ReplaceFile writes to a .new name beside
 * the target and renames it, and ReadFile tells an absent file from an unreadable one. StoredFile
 * adds a memory of whether its path must be left alone, and shares contents that wait for the disk
 * among the objects of one path. The last tests cover the numbered copies that damage or
 * replacement leaves behind.
 */
#include <functional>
#include <utility>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "base/Files.h"
#include "tests/support/base/Disk.h"

namespace Base {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::ElementsAreArray;

TEST(FilesTest, ASaveThatFailsAtAnyStepLeavesTheOldFileOrTheNew) {
  const Testing::TemporaryFolder folder;
  const std::string newContents(50, 'n');
  int failedSaves = 0;

  // Each round lets the save get one step further before the disk fails, and the first round
  // without a failure ends the loop. Rounds 0 to 7 fail and the ninth saves, which gives the count
  // of 8 below.
  for (int steps = 0;; ++steps) {
    SCOPED_TRACE(steps);
    // The old file is written before the failing disk exists, so the failure can hit the second
    // save alone.
    ReplaceFile(folder / "save", "old");
    const Testing::FailingDisk disk(steps);
    try {
      ReplaceFile(folder / "save", newContents);
      EXPECT_EQ(ReadFile(folder / "save"), newContents);
    } catch (const std::system_error& error) {
      ++failedSaves;
      EXPECT_EQ(error.code(), std::errc::no_space_on_device);
      EXPECT_EQ(ReadFile(folder / "save"), "old");
    }
    EXPECT_THAT(folder.Files(), ElementsAre("save"));
    if (!disk.HasFailed()) break;
  }

  // Open, four writes, sync, close and rename.
  EXPECT_EQ(failedSaves, 8);
}

TEST(FilesTest, WhatIsWrittenIsForTheOwnerOnly) {
  const Testing::TemporaryFolder folder;
  CreateFolder(folder / "a/b/");
  ReplaceFile(folder / "a/b/save.new", "left by a killed process");
  // The leftover is open to everybody. Reusing it as it stands would pass those permissions on to
  // the new save.
  fs::permissions(folder / "a/b/save.new", fs::perms::all);

  ReplaceFile(folder / "a/b/save", "");

  EXPECT_EQ(fs::status(folder / "a").permissions(), fs::perms::owner_all);
  EXPECT_EQ(fs::status(folder / "a/b/save").permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_THAT(folder.Files(), ElementsAre("a/b/save"));
}

/// A file that holds nothing on the disk, and reads as more than the bound.
void MakeTooLarge(const fs::path& path) {
  ReplaceFile(path, "");
  // Growing a file by resizing writes no data, so this gigabyte costs no time or room.
  fs::resize_file(path, std::uintmax_t{1} << 30);
}

// Opening a pipe for reading normally waits for a writer, and there is none here, so a careless
// read would hang the test. The assertion leaves this helper but not the test that called it.
void MakePipe(const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), S_IRUSR | S_IWUSR), 0); }

TEST(FilesTest, AMissingFileIsAbsentButAnUnreadableOneIsAnErrorThatNeverBlocks) {
  const Testing::TemporaryFolder folder;

  EXPECT_EQ(ReadFile(folder / "missing"), std::nullopt);
  const std::pair<const char*, std::function<void(const fs::path&)>> cases[] = {
      {"a folder", [](const fs::path& path) { fs::create_directory(path); }},
      {"a pipe", MakePipe},
      {"a device without end", [](const fs::path& path) { fs::create_symlink("/dev/zero", path); }},
      {"a file over the bound", MakeTooLarge},
  };
  // The device would supply zeros without end, so a reader that waits for the end of the file
  // would not return.
  for (const auto& [name, prepare] : cases) {
    SCOPED_TRACE(name);
    const fs::path path = folder / name;
    prepare(path);
    EXPECT_THROW(std::ignore = ReadFile(path), std::system_error);
  }
  // The bound itself is still allowed.
  ReplaceFile(folder / "at the bound", std::string(MaxFileSize, 'x'));
  EXPECT_EQ(ReadFile(folder / "at the bound")->size(), MaxFileSize);
}

TEST(FilesTest, WhateverStandsAtTheTemporaryNameGivesWayToTheSave) {
  const std::pair<const char*, std::function<void(const fs::path&)>> cases[] = {
      {"a file", [](const fs::path& path) { ReplaceFile(path, "left by a killed process"); }},
      {"an empty folder", [](const fs::path& path) { fs::create_directory(path); }},
      {"a folder with a file",
       [](const fs::path& path) {
         fs::create_directory(path);
         ReplaceFile(path / "inside", "x");
       }},
      {"a pipe", MakePipe},
  };
  for (const auto& [name, prepare] : cases) {
    SCOPED_TRACE(name);
    const Testing::TemporaryFolder folder;
    prepare(folder / "save.new");

    ReplaceFile(folder / "save", "new");
    // The second save shows that the first left nothing behind at the temporary name that would
    // stop the next.
    ReplaceFile(folder / "save", "newer");
    EXPECT_EQ(ReadFile(folder / "save"), "newer");
    EXPECT_THAT(folder.Files(), ElementsAre("save"));
  }
}

/// A decoder of numbers, which can't use "later" now.
std::optional<int> Number(const std::string& text) {
  // The type of the exception decides what becomes of the file: UnusableNow leaves it in place,
  // whereas the std::invalid_argument that std::stoi throws for "seven" counts as damage.
  if (text == "later") throw UnusableNow("its key can't be read");
  return std::stoi(text);
}

TEST(FilesTest, AStoredFileThatCantBeReadIsLeftAloneAndOnlyDamageIsMovedAside) {
  struct Case {
    const char* Name;
    std::function<void(const fs::path&)> Prepare;
    std::optional<int> Value;
    Found Outcome;
    std::vector<std::string> Files;
  };
  const auto write = [](const char* contents) { return [=](const fs::path& path) { ReplaceFile(path, contents); }; };
  // The folder, the device link and the pipe stay where they are but are not listed by Files(), so
  // their lists are empty. A file over the bound is treated as damage and moved aside, unlike
  // those three.
  const Case cases[] = {
      {"absent", [](const fs::path&) {}, std::nullopt, Found::Nothing, {}},
      {"read", write("7"), 7, Found::Value, {"save"}},
      {"damaged", write("seven"), std::nullopt, Found::SetAside, {"save.damaged"}},
      {"unusable now", write("later"), std::nullopt, Found::LeftAlone, {"save"}},
      {"unreadable", [](const fs::path& path) { fs::create_directory(path); }, std::nullopt, Found::LeftAlone, {}},
      {"a device",
       [](const fs::path& path) { fs::create_symlink("/dev/null", path); },
       std::nullopt,
       Found::LeftAlone,
       {}},
      {"a pipe",
       [](const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), S_IRUSR | S_IWUSR), 0); },
       std::nullopt,
       Found::LeftAlone,
       {}},
      {"over the bound", MakeTooLarge, std::nullopt, Found::SetAside, {"save.damaged"}},
  };
  for (const auto& [name, prepare, value, outcome, files] : cases) {
    SCOPED_TRACE(name);
    const Testing::TemporaryFolder folder;
    const fs::path path = folder / "save";
    prepare(path);
    const StoredFile file(path);

    const auto read = file.Read(Number);
    EXPECT_EQ(read.Value, value);
    EXPECT_EQ(read.Outcome, outcome);

    const bool isLeftAlone = outcome == Found::LeftAlone;
    EXPECT_EQ(file.IsLeftAlone(), isLeftAlone);
    EXPECT_THAT(folder.Files(), ElementsAreArray(files));
    // Reading the folder, the link to a device or the pipe would throw, so contents are compared
    // for regular files alone.
    const auto before = fs::is_regular_file(path) ? ReadFile(path) : std::nullopt;
    if (isLeftAlone) {
      EXPECT_THROW(file.Replace("8"), std::system_error);
      EXPECT_FALSE(file.Delete());
      EXPECT_EQ(fs::is_regular_file(path) ? ReadFile(path) : std::nullopt, before);
      // symlink_status looks at the link itself, so this asks whether the link is still there and
      // not whether its target is.
      EXPECT_TRUE(fs::exists(fs::symlink_status(path)));
    } else {
      // Absent and moved-aside files leave the path free, and a file that was read may be
      // overwritten, so saving works again.
      file.Replace("8");
      EXPECT_EQ(file.Read(Number).Value, 8);
    }
  }
}

TEST(FilesTest, AReadThatSucceedsEndsTheStoredFilesRest) {
  const Testing::TemporaryFolder folder;
  const fs::path path = folder / "save";
  fs::create_directory(path);
  const StoredFile file(path);
  EXPECT_EQ(file.Read(Number).Outcome, Found::LeftAlone);

  fs::remove(path);
  ReplaceFile(path, "3");
  // Making the file readable is not enough by itself: this test reads it again, and that read
  // lifts the refusal before Replace is called.
  EXPECT_EQ(file.Read(Number).Value, 3);
  EXPECT_FALSE(file.IsLeftAlone());
  file.Replace("4");
  EXPECT_EQ(ReadFile(path), "4");
}

TEST(FilesTest, AFileThatWasNeverReadIsReadBeforeItIsWrittenOverOrDeleted) {
  const Testing::TemporaryFolder folder;
  const fs::path path = folder / "save";
  fs::create_directory(path);
  const StoredFile file(path);

  // No Read came first, so Delete has to find out for itself that the path is unreadable.
  // Otherwise it would remove something nobody has looked at.
  EXPECT_FALSE(file.Delete());
  EXPECT_THROW(file.Replace("1"), std::system_error);
  EXPECT_TRUE(fs::is_directory(path));
  EXPECT_TRUE(file.IsLeftAlone());
}

TEST(FilesTest, KeptContentsWaitForTheDiskAndAreWhatTheFileHolds) {
  const Testing::TemporaryFolder folder;
  const fs::path path = folder / "save";
  ReplaceFile(path, "1");
  {
    const StoredFile file(path);
    {
      const Testing::FailingDisk full;
      EXPECT_FALSE(file.Keep("2"));
      // The newer contents take the place of "2" in waiting, so "2" is not written at all.
      EXPECT_FALSE(file.Keep("3"));
      StoredFile::SaveWaiting();
    }
    EXPECT_EQ(ReadFile(path), "1");
    // Readers get the waiting contents although the disk still holds "1", so a caller does not see
    // its own save undone.
    EXPECT_EQ(file.ReadText().Value, "3");
    StoredFile::SaveWaiting();
    EXPECT_EQ(ReadFile(path), "3");

    {
      const Testing::FailingDisk full;
      // The failing disk goes out of scope before the file does, so the file's destructor finds a
      // working disk and writes "4".
      EXPECT_FALSE(file.Keep("4"));
    }
  }
  // The object's end is the last chance.
  EXPECT_EQ(ReadFile(path), "4");
}

TEST(FilesTest, EveryObjectOfAFileSharesItsLatestSave) {
  const Testing::TemporaryFolder folder;
  const fs::path path = folder / "save";
  ReplaceFile(path, "1");
  // The extra "." spells the same path differently, and the two objects must still share their
  // state.
  const StoredFile other(folder.Path() / "." / "save");
  {
    const StoredFile file(path);
    // Declared after file and so destroyed before it: the disk works again when file ends, and "3"
    // is written then although other is the one that kept it.
    const Testing::FailingDisk full;
    EXPECT_FALSE(file.Keep("2"));
    EXPECT_EQ(other.ReadText().Value, "2");
    EXPECT_EQ(other.Peek().Value, "2");

    // A later save of another object takes the place of the one that waits, and is the one written.
    EXPECT_FALSE(other.Keep("3"));
    EXPECT_EQ(file.ReadText().Value, "3");
  }
  EXPECT_EQ(ReadFile(path), "3");

  // What waits to be made is shown to every object, and to its maker the file holds what it held.
  std::vector<std::optional<std::string>> seenByTheMaker;
  {
    const StoredFile file(path);
    // The maker computes the contents when a save is attempted, and a throw means they can't be
    // made yet. Reading the file inside it gives the stored "3" and not the placeholder.
    const auto make = [&]() -> std::string {
      seenByTheMaker.push_back(file.ReadText().Value);
      throw std::runtime_error("not yet");
    };
    EXPECT_FALSE(file.Keep(make, "meanwhile"));
    EXPECT_EQ(other.ReadText().Value, "meanwhile");
    StoredFile::SaveWaiting();
    // One call came from Keep itself and one from SaveWaiting. The end of file makes the third and
    // last attempt.
    EXPECT_THAT(seenByTheMaker, ElementsAre("3", "3"));
  }
  // Its maker's end gives it up, and what it showed was never written.
  EXPECT_THAT(seenByTheMaker, testing::SizeIs(3));
  EXPECT_EQ(other.ReadText().Value, "3");
  StoredFile::SaveWaiting();
  EXPECT_EQ(ReadFile(path), "3");
  EXPECT_THAT(folder.Files(), ElementsAre("save"));
}

TEST(FilesTest, AFileSavedBetweenADamagedReadAndItsSettingAsideStays) {
  const Testing::TemporaryFolder folder;
  const fs::path path = folder / "save";
  ReplaceFile(path, "{damaged");
  const StoredFile file(path);
  const StoredFile other(path);
  // The decoder runs between the read and the setting aside, where another object's save can land.
  const auto reading = file.Read([&other](const std::string&) -> std::optional<int> {
    // By the time the decoder reports damage, the path holds a good "5" instead of the text that
    // was read. Moving it aside by name alone would lose that save.
    other.Replace("5");
    throw std::runtime_error("damaged");
  });
  EXPECT_EQ(reading.Outcome, Found::SetAside);
  EXPECT_EQ(ReadFile(path), "5");
  EXPECT_THAT(folder.Files(), ElementsAre("save"));
}

TEST(FilesTest, ACopyIsNamedAfterEarlierCopiesAndNeverTwiceForTheSameContents) {
  const Testing::TemporaryFolder folder;
  const fs::path path = folder / "save";
  for (const char* contents : {"a", "b", "a", "b", "c"}) {
    ReplaceFile(path, contents);
    MoveAside(path, "test");
  }
  // The second "a" and "b" match copies that exist already and add none, so five calls leave three
  // copies. The first has no number.
  EXPECT_THAT(folder.Files(), ElementsAre("save.damaged", "save.damaged.2", "save.damaged.3"));
  EXPECT_EQ(ReadFile(folder / "save.damaged.3"), "c");

  // What can't be compared counts as another copy, and is never read to its end.
  fs::remove(folder / "save.damaged.2");
  fs::create_symlink("/dev/zero", folder / "save.damaged.2");
  fs::remove(folder / "save.damaged.3");
  MakePipe(folder / "save.damaged.3");
  ReplaceFile(path, "c");
  // A fourth copy pushes out the oldest, "a". The link moves down to the first name, the pipe to
  // the second, and "c" takes the third.
  MoveAside(path, "test");
  EXPECT_EQ(fs::symlink_status(folder / "save.damaged").type(), fs::file_type::symlink);
  EXPECT_EQ(fs::symlink_status(folder / "save.damaged.2").type(), fs::file_type::fifo);
  EXPECT_EQ(ReadFile(folder / "save.damaged.3"), "c");

  ReplaceFile(path, "d");
  const StoredFile file(path);
  // KeepACopy leaves the file in its place, whereas MoveAside takes it away.
  file.KeepACopy(Copy::Replaced, "test");
  EXPECT_EQ(ReadFile(folder / "save.replaced"), "d");
  EXPECT_EQ(ReadFile(path), "d");
}

TEST(FilesTest, OnlyTheNewestCopiesAreKeptInTheirOrder) {
  const Testing::TemporaryFolder folder;
  const fs::path path = folder / "save";
  // As an earlier version left them.
  for (int copy = 1; copy <= 25; ++copy) {
    // += appends to the file name itself, where / would make a path inside a folder called save.
    ReplaceFile(fs::path(path) += copy == 1 ? ".damaged" : fmt::format(".damaged.{}", copy), std::to_string(copy));
  }
  const StoredFile file(path);
  // The first round has to cut 26 copies down to 24, 25 and 26. Later rounds drop one each and
  // shift the others down.
  for (int copy = 26; copy <= 30; ++copy) {
    ReplaceFile(path, std::to_string(copy));
    if (copy % 2 == 0) {
      MoveAside(path, "test");
    } else {
      file.KeepACopy(Copy::Damaged, "test");
    }
    EXPECT_THAT(folder.Files(), testing::IsSupersetOf({"save.damaged", "save.damaged.2", "save.damaged.3"}));
    // Odd rounds copy with KeepACopy, so the file itself is the fourth one listed.
    EXPECT_THAT(folder.Files(), testing::SizeIs(copy % 2 == 0 ? 3 : 4));
    EXPECT_EQ(ReadFile(folder / "save.damaged.3"), std::to_string(copy));
    EXPECT_EQ(ReadFile(folder / "save.damaged.2"), std::to_string(copy - 1));
    EXPECT_EQ(ReadFile(folder / "save.damaged"), std::to_string(copy - 2));
  }
}

// The limit of three is for damaged copies; replaced ones pile up, here five beside the account
// file itself.
TEST(FilesTest, EveryReplacedAccountIsKept) {
  const Testing::TemporaryFolder folder;
  const fs::path path = folder / "account";
  const StoredFile file(path);
  for (int account = 1; account <= 5; ++account) {
    ReplaceFile(path, std::to_string(account));
    file.KeepACopy(Copy::Replaced, "test");
  }
  EXPECT_EQ(ReadFile(folder / "account.replaced"), "1");
  EXPECT_EQ(ReadFile(folder / "account.replaced.5"), "5");
  EXPECT_THAT(folder.Files(), testing::SizeIs(6));
}

}  // namespace
}  // namespace Base
