#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <sys/types.h>

// Whole files, for their owner only. Failures are thrown as std::system_error, with the path in the message.
namespace Base {

/// The folder that holds the running program, wherever that was started from.
[[nodiscard]] const std::filesystem::path& ProgramFolder();

/// Nothing when there is no such file.
[[nodiscard]] std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Creates or replaces a file in a folder that exists. Whatever fails, and whenever the process dies, the path holds
/// either the old contents or the new.
void ReplaceFile(const std::filesystem::path& path, std::string_view contents);

/// Creates the folder and the missing ones above it.
void CreateFolder(const std::filesystem::path& path);

/// Renames a file that can't be used to "<name>.damaged", or beside earlier copies to "<name>.damaged.2" and on, and
/// warns about it. It never replaces a file, and never throws for a failed rename.
void MoveAside(const std::filesystem::path& path, std::string_view reason);

/// The system calls that ReplaceFile makes, so that a test can fail each in turn.
class FileCalls {
 public:
  virtual ~FileCalls() = default;

  /// Null restores the system's own.
  static void Substitute(FileCalls* calls);

  virtual int Open(const char* path, int flags, mode_t mode);
  virtual ssize_t Write(int file, std::string_view bytes);
  virtual int Sync(int file);
  virtual int Close(int file);
  virtual int Rename(const char* from, const char* to);
};

/// Claims a folder among processes until it is destroyed or the process ends.
class FolderLock {
 public:
  /// Nothing when another holds the folder.
  [[nodiscard]] static std::optional<FolderLock> TryAcquire(const std::filesystem::path& folder);

  FolderLock(FolderLock&& other) noexcept;
  ~FolderLock();

 private:
  explicit FolderLock(int descriptor) : descriptor(descriptor) {}

  int descriptor;
};

}  // namespace Base
