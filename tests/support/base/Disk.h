#pragma once

#include <atomic>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/Files.h"
#include "base/Mutex.h"

namespace Testing {

/// A new, empty folder that is deleted with its contents.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  [[nodiscard]] const std::filesystem::path& Path() const { return path; }
  [[nodiscard]] std::filesystem::path operator/(const std::filesystem::path& name) const { return path / name; }

  /// The files at any depth, relative to the folder and sorted.
  [[nodiscard]] std::vector<std::string> Files() const;

 private:
  std::filesystem::path path;
};

/// While it lives, the disk is full after that many steps of saving. Writes are short, so a file takes several. Reads
/// are no steps, and never fail.
class FailingDisk : private Base::FileCalls {
 public:
  explicit FailingDisk(int stepsThatSucceed = 0);
  /// The process dies at the step instead: the folder is copied to `wreck` as it stands then, and nothing after reaches
  /// the disk. Writes are whole, but one that the process dies in puts only half of its bytes down.
  FailingDisk(int stepsThatSucceed, std::filesystem::path folder, std::filesystem::path wreck);
  ~FailingDisk() override;

  [[nodiscard]] bool HasFailed() const { return stepsLeft < 0; }

 private:
  struct Crash {
    std::filesystem::path Folder;
    std::filesystem::path Wreck;
  };

  int Open(const char* path, int flags, mode_t mode) override;
  ssize_t Write(int file, std::string_view bytes) override;
  int Sync(int file) override;
  int Close(int file) override;
  int Rename(const char* from, const char* to) override;
  int MakeFolder(const char* path, mode_t mode) override;

  bool Fails();

  std::atomic<int> stepsLeft;
  std::optional<Crash> crash;
  std::atomic<bool> hasDied = false;
};

/// While it lives, the one operation on a file in the folder (at any depth) after that many fails with EIO, as a bad
/// sector would, and every other succeeds: an open, a read, a write, a sync, a close, a rename or a folder's creation.
class FailingStep : private Base::FileCalls {
 public:
  FailingStep(int stepsThatSucceed, std::filesystem::path folder);
  FailingStep(const FailingStep&) = delete;
  FailingStep& operator=(const FailingStep&) = delete;
  ~FailingStep() override;

  [[nodiscard]] bool HasFailed() const { return stepsLeft < 0; }
  /// The operation that failed and the path that it was on, once one has.
  [[nodiscard]] std::string Failed() const;

 private:
  int Open(const char* path, int flags, mode_t mode) override;
  ssize_t Read(int file, char* bytes, std::size_t size) override;
  ssize_t Write(int file, std::string_view bytes) override;
  int Sync(int file) override;
  int Close(int file) override;
  int Rename(const char* from, const char* to) override;
  int MakeFolder(const char* path, mode_t mode) override;

  /// Whether this step fails; then errno is set.
  bool Fails(std::string_view operation, const std::string& path);
  [[nodiscard]] std::string PathOf(int file) const;

  std::atomic<int> stepsLeft;
  std::string folder;
  mutable Base::Mutex mutex;
  std::map<int, std::string> openFiles GUARDED_BY(mutex);
  std::string failed GUARDED_BY(mutex);
};

}  // namespace Testing
