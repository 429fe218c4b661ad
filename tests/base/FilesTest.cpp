#include <gmock/gmock.h>

#include "base/Files.h"
#include "tests/support/base/Disk.h"

namespace Base {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

TEST(FilesTest, ASaveThatFailsAtAnyStepLeavesTheOldFileOrTheNew) {
  const Testing::TemporaryFolder folder;
  const std::string newContents(50, 'n');
  int failedSaves = 0;

  for (int steps = 0;; ++steps) {
    SCOPED_TRACE(steps);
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
  fs::permissions(folder / "a/b/save.new", fs::perms::all);

  ReplaceFile(folder / "a/b/save", "");

  EXPECT_EQ(fs::status(folder / "a").permissions(), fs::perms::owner_all);
  EXPECT_EQ(fs::status(folder / "a/b/save").permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_THAT(folder.Files(), ElementsAre("a/b/save"));
}

TEST(FilesTest, AMissingFileIsAbsentButAnUnreadableOneIsAnError) {
  const Testing::TemporaryFolder folder;

  EXPECT_EQ(ReadFile(folder / "missing"), std::nullopt);
  EXPECT_THROW(std::ignore = ReadFile(folder.Path()), std::system_error);
}

}  // namespace
}  // namespace Base
