#pragma once

#include <exception>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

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

/// Renames a file whose contents are damaged to "<name>.damaged", or beside earlier copies to "<name>.damaged.2" and
/// on, and warns about it. It never replaces a file, and never throws for a failed rename.
void MoveAside(const std::filesystem::path& path, std::string_view reason);

/// Thrown by a decoder of a stored file for contents that are sound but can't be used now, such as a text sealed with
/// a key that can't be read.
class UnusableNow : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A file that the program keeps from one run to the next. Its read tells apart a file that is not there, one that is
/// there but can't be read now (a failing disk, a permission, a folder in its place) and one whose contents don't
/// decode. Only the last is damage, and is moved aside. The second is left as it is: until a read succeeds, nothing
/// writes over it or deletes it, so that a later start still finds all that it held. One thread at a time.
class StoredFile {
 public:
  explicit StoredFile(std::filesystem::path path) : path(std::move(path)) {}

  [[nodiscard]] const std::filesystem::path& Path() const { return path; }

  /// What `decode` makes of the whole text, a std::optional: nothing when there is no file. Nothing too, after a
  /// warning, when the file can't be read or `decode` throws UnusableNow, and the file is then left alone; and when
  /// `decode` throws anything else, and the file is then moved aside.
  template <class Decoder>
  [[nodiscard]] std::invoke_result_t<Decoder, const std::string&> Read(Decoder decode) const;

  /// The whole text: nothing when there is no file, and nothing, after a warning, when it can't be read; it is then
  /// left alone.
  [[nodiscard]] std::optional<std::string> ReadText() const;

  /// What `decode` makes of a text that ReadText gave, as Read does.
  template <class Decoder>
  [[nodiscard]] std::invoke_result_t<Decoder, const std::string&> Decode(const std::string& text, Decoder decode) const;

  /// Why the latest read could not read the file, which is left alone since; nothing otherwise.
  [[nodiscard]] const std::optional<std::string>& WhyLeftAlone() const { return whyLeftAlone; }

  /// ReplaceFile, in a folder that exists. Throws std::system_error, and then leaves the old file; also while the file
  /// is left alone.
  void Replace(std::string_view contents) const;

  /// False, after a warning, when the file is still there; also while it is left alone.
  bool Delete() const;

 private:
  void LeaveAlone(std::string_view reason) const;

  std::filesystem::path path;
  mutable std::optional<std::string> whyLeftAlone;
};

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

template <class Decoder>
std::invoke_result_t<Decoder, const std::string&> StoredFile::Read(Decoder decode) const {
  const auto text = ReadText();
  if (!text) return std::nullopt;
  return Decode(*text, std::move(decode));
}

template <class Decoder>
std::invoke_result_t<Decoder, const std::string&> StoredFile::Decode(const std::string& text, Decoder decode) const {
  try {
    return decode(text);
  } catch (const UnusableNow& error) {
    LeaveAlone(error.what());
  } catch (const std::exception& error) {
    MoveAside(path, error.what());
  }
  return std::nullopt;
}

}  // namespace Base
