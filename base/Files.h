#pragma once

#include <cstddef>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <sys/types.h>

// Whole files, for their owner only. Failures are thrown as std::system_error, with the path in the message.
namespace Base {

/// The folder that holds the running program, wherever that was started from.
[[nodiscard]] const std::filesystem::path& ProgramFolder();

/// The most that a file may hold to be read: far above anything that the program writes or is given.
inline constexpr std::size_t MaxFileSize = std::size_t{16} << 20;

/// The one read of a file, for every file that the program reads. Nothing when there is no such file. Anything but a
/// regular file (a folder, a pipe, a device) throws std::system_error without blocking, and so does a file over
/// MaxFileSize, with std::errc::file_too_large, before it is read.
[[nodiscard]] std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Creates or replaces a file in a folder that exists. Whatever fails, and whenever the process dies, the path holds
/// either the old contents or the new.
void ReplaceFile(const std::filesystem::path& path, std::string_view contents);

/// Creates the folder and the missing ones above it.
void CreateFolder(const std::filesystem::path& path);

/// Whether a write of a stored file makes its folder first.
enum class Folder { MustExist, IsMade };

/// What a read of something kept from one run to the next found. Only damage is ever moved: a place that can't be read
/// now is left as it is, so that a later start still finds all that it held.
enum class Found {
  /// Nothing is there.
  Nothing,
  /// What is there was read and decoded.
  Value,
  /// Something is there that can't be read now (a failing disk, a permission, a folder or a pipe in its place, a key
  /// that can't be read now). Nothing writes over it or deletes it until a read succeeds.
  LeftAlone,
  /// What is there was read and is damaged; it is kept under a copy's name, and its place is free.
  SetAside,
};

/// A read's outcome: the value only when one was found, and why not when the place was left alone or set aside.
template <class T>
struct Reading {
  using value_type = T;

  Found Outcome = Found::Nothing;
  std::optional<T> Value{};
  std::string Why{};

  [[nodiscard]] static Reading Of(std::optional<T> value) {
    const Found outcome = value ? Found::Value : Found::Nothing;
    return {outcome, std::move(value), {}};
  }
  [[nodiscard]] static Reading Not(Found outcome, std::string why) { return {outcome, std::nullopt, std::move(why)}; }
  /// The same outcome, for a value of another type.
  template <class Other>
  [[nodiscard]] Reading<Other> Without() const {
    return {Outcome == Found::Value ? Found::Nothing : Outcome, std::nullopt, Why};
  }
};

/// Thrown by a decoder of stored contents that are sound but can't be used now, such as a text sealed with a key that
/// can't be read.
class UnusableNow : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The one definition of damage, for stored files and stored records alike: what `decode` makes of the contents, a
/// std::optional, whose throwing UnusableNow leaves the contents alone and whose throwing anything else finds them
/// damaged (Found::SetAside, which the caller then carries out).
template <class Decoder>
[[nodiscard]] auto DecodeStored(const std::string& contents, Decoder decode)
    -> Reading<typename std::invoke_result_t<Decoder, const std::string&>::value_type> {
  using Result = Reading<typename std::invoke_result_t<Decoder, const std::string&>::value_type>;
  try {
    return Result::Of(decode(contents));
  } catch (const UnusableNow& error) {
    return Result::Not(Found::LeftAlone, error.what());
  } catch (const std::exception& error) {
    return Result::Not(Found::SetAside, error.what());
  }
}

/// Why a copy is kept beside the place that it came from.
enum class Copy { Damaged, Replaced };

/// What a name beside a stored place holds, to CopyName.
enum class Name { Free, HoldsTheseContents, HoldsOthers };

/// At most this many copies of damage are kept of each stored file and each stored record: the newest. A replaced
/// account's copies are all kept, since each may be all that is left of an account, and only a sign-in makes one.
inline constexpr std::size_t KeptCopies = 3;

/// Where a new copy goes, and how the earlier ones make room for it.
struct CopyPlan {
  /// The oldest copies, removed first, so that KeptCopies remain with the new one.
  std::vector<std::string> Removed;
  /// Then each copy that stays moves, in this order, to a name that the removal freed, so that the copies keep their
  /// order: the higher the number, the newer.
  std::vector<std::pair<std::string, std::string>> Moved;
  /// The new copy's, free once the others have moved.
  std::string Name;
};

/// The one naming of copies: "<name>.damaged", or beside earlier copies "<name>.damaged.2" and on ("replaced" for an
/// account that another replaced), never an earlier copy's name, and no more than KeptCopies of damage.
/// `held(candidate)` says what a name holds. Nothing when a copy already holds exactly these contents, which an earlier
/// start set aside.
template <class Held>
[[nodiscard]] std::optional<CopyPlan> CopyName(std::string_view name, Copy why, Held held) {
  const std::string_view word = why == Copy::Damaged ? "damaged" : "replaced";
  const auto nameOf = [&](std::size_t copy) {
    std::string candidate(name);
    candidate.append(".").append(word);
    if (copy > 1) candidate.append(".").append(std::to_string(copy));
    return candidate;
  };
  std::vector<std::string> taken;
  for (std::size_t copy = 1;; ++copy) {
    std::string candidate = nameOf(copy);
    const Name there = held(candidate);
    if (there == Name::Free) break;
    if (there == Name::HoldsTheseContents) return std::nullopt;
    taken.push_back(std::move(candidate));
  }
  CopyPlan plan;
  if (why == Copy::Replaced || taken.size() < KeptCopies) {
    plan.Name = nameOf(taken.size() + 1);
    return plan;
  }
  const std::size_t removed = taken.size() - (KeptCopies - 1);
  plan.Removed.assign(taken.begin(), taken.begin() + static_cast<std::ptrdiff_t>(removed));
  for (std::size_t copy = removed; copy < taken.size(); ++copy)
    plan.Moved.emplace_back(taken[copy], nameOf(copy - removed + 1));
  plan.Name = nameOf(KeptCopies);
  return plan;
}

/// Moves a file to the name that CopyName gives, after the oldest copies have made room, and warns about it; when an
/// earlier copy holds the same contents, the file is removed instead. It never replaces a file, and never throws for a
/// failed rename.
void MoveAside(const std::filesystem::path& path, std::string_view reason, Copy why = Copy::Damaged);

/// A file that the program keeps from one run to the next, read one of the ways of Found. Every object of one path
/// shares one state, so that however many users (and builds of the SDK) hold an object of the file, it has one latest
/// save and one answer to a read: whether the file could be read, what waits to be written, and what reads give
/// meanwhile. An object that never read its file reads it before it writes over it or deletes it. Any thread may use
/// it.
class StoredFile {
 public:
  explicit StoredFile(std::filesystem::path path, Folder folder = Folder::MustExist);
  StoredFile(const StoredFile&) = delete;
  StoredFile& operator=(const StoredFile&) = delete;
  ~StoredFile();

  [[nodiscard]] const std::filesystem::path& Path() const { return path; }

  /// What `decode` makes of the whole text; see DecodeStored. Damage is moved aside.
  template <class Decoder>
  [[nodiscard]] auto Read(Decoder decode) const {
    return Decode(ReadText(), std::move(decode));
  }

  /// The whole text: Found::Nothing, Value or LeftAlone. Anything but a regular file is left alone; a file over
  /// MaxFileSize is damage, and is set aside unread. Contents that wait to be written (see Keep) are what the file
  /// holds.
  [[nodiscard]] Reading<std::string> ReadText() const;

  /// The whole text as ReadText gives it, for a look at what another build may have written since the last read: a
  /// failure leaves the file's state as it was.
  [[nodiscard]] Reading<std::string> Peek() const;

  /// What `decode` makes of a text that ReadText gave, as Read does.
  template <class Decoder>
  [[nodiscard]] auto Decode(const Reading<std::string>& text, Decoder decode) const
      -> Reading<typename std::invoke_result_t<Decoder, const std::string&>::value_type> {
    using Result = Reading<typename std::invoke_result_t<Decoder, const std::string&>::value_type>;
    if (!text.Value) return text.template Without<typename Result::value_type>();
    Result result = DecodeStored(*text.Value, std::move(decode));
    if (result.Outcome == Found::LeftAlone) LeaveAlone(result.Why);
    if (result.Outcome == Found::SetAside) SetAside(*text.Value, result.Why);
    return result;
  }

  /// Whether the latest read could not read the file, which is left alone since.
  [[nodiscard]] bool IsLeftAlone() const;

  /// ReplaceFile, in a folder that exists or, for Folder::IsMade, is made as a step of the write. Throws
  /// std::system_error, and then leaves the old file; also while the file is left alone. What waited is withdrawn.
  void Replace(std::string_view contents) const;

  /// Replace, but when the disk fails the contents wait, and are written again at each later chance (the next Keep or
  /// Replace, every SaveWaiting, and the end of any object of the file) until they reach the disk; the first failure
  /// is logged as an error. Only the latest save of a file waits, whichever object made it. False while they wait.
  /// Throws as Replace does while the file is left alone.
  bool Keep(std::string_view contents) const;

  /// Keep, of contents that need something else on the disk first, such as the key that they are sealed with or a copy
  /// of what they replace: `make` puts that down and gives them. It is called now and at each later chance until it
  /// does, and whatever it throws leaves them waiting; reads give `meanwhile` until then, except to `make` itself, to
  /// which the file holds what it held. `meanwhile` is never written. Since `make` belongs to this object, what it has
  /// not made by the object's end is given up.
  bool Keep(std::function<std::string()> make, std::string meanwhile) const;

  /// Writes what waits of every stored file; the stored settings call it whenever they save.
  static void SaveWaiting();

  /// False, after a warning, when the file is still there; also while it is left alone.
  bool Delete() const;

  /// Writes a copy of what the file holds under the name that CopyName gives, before something else takes its place,
  /// and warns; contents that wait to be made (see Keep) are made first. Throws std::system_error when the copy can't
  /// be written, or the file can't be read, and what the making throws.
  void KeepACopy(Copy why, std::string_view reason) const;

 private:
  class Shared;

  void LeaveAlone(std::string_view reason) const;
  /// MoveAside of the damaged text, unless the file holds another since it was read.
  void SetAside(const std::string& damaged, std::string_view reason) const;

  std::filesystem::path path;
  std::shared_ptr<Shared> shared;
};

/// The system calls that reading, ReplaceFile and CreateFolder make, so that a test can fail each in turn.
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
  virtual int MakeFolder(const char* path, mode_t mode);
  virtual ssize_t Read(int file, char* bytes, std::size_t size);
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
