#include "base/Files.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <ranges>
#include <system_error>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/Console.h"
#include "base/Mutex.h"

namespace Base {
namespace {

namespace fs = std::filesystem;

std::atomic<FileCalls*> substitute = nullptr;

FileCalls& Calls() {
  static FileCalls system;
  FileCalls* const calls = substitute;
  return calls ? *calls : system;
}

[[noreturn]] void ThrowLastError(std::string_view action, const fs::path& path) {
  const int code = errno;
  throw std::system_error(code, std::generic_category(), fmt::format("Cannot {} {}", action, path.string()));
}

class Descriptor {
 public:
  explicit Descriptor(int number) : number(number) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (IsOpen()) ::close(number);
  }

  [[nodiscard]] bool IsOpen() const { return number >= 0; }
  [[nodiscard]] int Get() const { return number; }
  int Release() { return std::exchange(number, -1); }

 private:
  int number;
};

/// False, with errno set, when the contents did not all reach the disk.
bool WriteDurably(Descriptor& file, std::string_view contents) {
  while (!contents.empty()) {
    const ssize_t written = Calls().Write(file.Get(), contents);
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) contents.remove_prefix(written);
  }
  return Calls().Sync(file.Get()) == 0 && Calls().Close(file.Release()) == 0;
}

/// Makes a rename survive a power cut. The new file is already in place, so a failure here is no failure of the save.
void SyncFolderOf(const fs::path& path) {
  const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
  const Descriptor descriptor(Calls().Open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0));
  if (descriptor.IsOpen()) Calls().Sync(descriptor.Get());
}

/// False, with errno set, when it can't; EEXIST when `to` is there.
bool RenameWithoutReplacing(const fs::path& from, const fs::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  // A file system without the flag still makes links, which never replace either.
  if (errno != EINVAL || ::link(from.c_str(), to.c_str()) != 0) return false;
  ::unlink(from.c_str());
  return true;
}

[[noreturn]] void ThrowTooLarge(const fs::path& path) {
  throw std::system_error(EFBIG, std::generic_category(),
                          fmt::format("{} holds more than {} MiB", path.string(), MaxFileSize >> 20));
}

/// Up to the bound, also of a file that grows while it is read.
std::string ReadAll(const Descriptor& file, const fs::path& path) {
  std::string contents;
  std::array<char, 16384> buffer;
  while (const ssize_t count = Calls().Read(file.Get(), buffer.data(), buffer.size())) {
    if (count < 0 && errno != EINTR) ThrowLastError("read", path);
    if (count > 0) contents.append(buffer.data(), count);
    if (contents.size() > MaxFileSize) ThrowTooLarge(path);
  }
  return contents;
}

}  // namespace

const fs::path& ProgramFolder() {
  static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
  return folder;
}

std::optional<std::string> ReadFile(const fs::path& path) {
  // Without blocking, since a pipe or a device would block or never end.
  const Descriptor file(Calls().Open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC, 0));
  if (!file.IsOpen()) {
    if (errno == ENOENT) return std::nullopt;
    ThrowLastError("read", path);
  }
  struct stat status{};
  if (::fstat(file.Get(), &status) != 0) ThrowLastError("read", path);
  if (!S_ISREG(status.st_mode)) {
    throw std::system_error(EINVAL, std::generic_category(), fmt::format("{} is not a regular file", path.string()));
  }
  if (static_cast<std::uintmax_t>(status.st_size) > MaxFileSize) ThrowTooLarge(path);
  return ReadAll(file, path);
}

void ReplaceFile(const fs::path& path, std::string_view contents) {
  // A fixed name, so that what a killed process left behind is cleared by the next save, whatever it is.
  const fs::path temporary = fs::path(path) += ".new";
  if (::unlink(temporary.c_str()) != 0 && errno == EISDIR) {
    std::error_code ignored;
    fs::remove_all(temporary, ignored);
  }

  Descriptor file(Calls().Open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR));
  if (!file.IsOpen() || !WriteDurably(file, contents) || Calls().Rename(temporary.c_str(), path.c_str()) != 0) {
    const int cause = errno;
    ::unlink(temporary.c_str());
    errno = cause;
    ThrowLastError("write", path);
  }
  SyncFolderOf(path);
}

void CreateFolder(const fs::path& path) {
  // Only the folders that are missing, from the highest down.
  std::vector<fs::path> missing;
  for (fs::path folder = path.lexically_normal(); !folder.empty(); folder = folder.parent_path()) {
    struct stat status{};
    if (::stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) break;
    missing.push_back(folder);
    if (folder == folder.parent_path()) break;
  }
  for (const fs::path& folder : std::views::reverse(missing)) {
    if (Calls().MakeFolder(folder.c_str(), S_IRWXU) != 0 && errno != EEXIST) ThrowLastError("create", folder);
  }
}

namespace {

/// The name for a copy of `contents` beside `path`; see CopyName.
std::optional<CopyPlan> CopyNameFor(const fs::path& path, Copy why, const std::optional<std::string>& contents) {
  return CopyName(path.string(), why, [&contents](const std::string& name) {
    std::error_code error;
    if (!fs::exists(fs::symlink_status(name, error))) return Name::Free;
    try {
      return contents && ReadFile(name) == contents ? Name::HoldsTheseContents : Name::HoldsOthers;
    } catch (const std::system_error&) {
      return Name::HoldsOthers;
    }
  });
}

/// Removes and moves the earlier copies as the plan says. What can't be removed or moved stays, as one more copy.
void MakeRoom(const CopyPlan& plan) {
  for (const std::string& oldest : plan.Removed) {
    std::error_code error;
    fs::remove(oldest, error);
    if (error) Console::Warning("Cannot remove the old copy {}: {}", oldest, error.message());
  }
  for (const auto& [from, to] : plan.Moved) {
    if (!RenameWithoutReplacing(from, to)) {
      Console::Warning("Cannot move the copy {}: {}", from, std::generic_category().message(errno));
    }
  }
}

}  // namespace

namespace {

/// MoveAside, but it gives its line rather than tell it, for a caller that holds a lock.
std::string MovedAside(const fs::path& path, std::string_view reason, Copy why) {
  // Compared only to leave out a copy of what is kept already; a name is found all the same.
  const auto contents = [&path]() -> std::optional<std::string> {
    try {
      return ReadFile(path);
    } catch (const std::system_error&) {
      return std::nullopt;
    }
  }();
  const std::string what = why == Copy::Damaged ? "is damaged" : "is replaced";
  // Never over an earlier copy, which may be all that is left of what the player had.
  for (;;) {
    const auto aside = CopyNameFor(path, why, contents);
    if (!aside) {
      std::error_code ignored;
      fs::remove(path, ignored);
      return fmt::format("{} {} ({}), and an earlier copy holds it already", path.string(), what, reason);
    }
    MakeRoom(*aside);
    if (RenameWithoutReplacing(path, aside->Name)) {
      return fmt::format("{} {} ({}) and was moved to {}", path.string(), what, reason,
                         fs::path(aside->Name).filename().string());
    }
    if (errno != EEXIST) {
      return fmt::format("{} {} ({}) and could not be moved aside: {}", path.string(), what, reason,
                         std::generic_category().message(errno));
    }
  }
}

}  // namespace

void MoveAside(const fs::path& path, std::string_view reason, Copy why) {
  Console::Warning("{}", MovedAside(path, reason, why));
}

namespace {

Mutex registryMutex;
Mutex waitingMutex;

}  // namespace

/// What every object of one stored file shares. Locks are taken in one order: the waiting list's, then a file's.
class StoredFile::Shared : public std::enable_shared_from_this<Shared> {
 public:
  Shared(fs::path path, Folder folder) : path(std::move(path)), makesFolder(folder == Folder::IsMade) {}

  /// The one of the file at `path`, while any object of it is left.
  [[nodiscard]] static std::shared_ptr<Shared> Of(const fs::path& path, Folder folder);

  [[nodiscard]] Reading<std::string> ReadText();
  [[nodiscard]] Reading<std::string> Peek();
  [[nodiscard]] bool IsLeftAlone();
  void LeaveAlone(std::string_view reason);
  /// Moves the file aside as damaged, unless a save of it came between the read that found the damage and now:
  /// `isStillDamaged` looks at the file again, under the lock that every write of it takes.
  void SetAside(std::string_view reason, const std::function<bool(const fs::path&)>& isStillDamaged);
  void Replace(std::string_view contents);
  /// The contents, or else what `make` makes, wait; `make` belongs to `owner`.
  bool Keep(std::optional<std::string> contents, std::function<std::string()> make, std::string shown,
            const StoredFile* owner);
  bool Delete();
  void KeepACopy(Copy why, std::string_view reason);
  /// At the end of an object of the file: what waits has its chance, and what the object would make is given up.
  void Leave(const StoredFile& file);
  /// Writes what waits of every file.
  static void SaveWaiting();

 private:
  enum class Known { Unread, Readable, LeftAlone };

  [[nodiscard]] bool CanChange() REQUIRES(mutex);
  /// Throws, while the file is left alone.
  void RefuseUnlessItCanChange() REQUIRES(mutex);
  /// What a read gives before the disk, if anything.
  [[nodiscard]] std::optional<std::string> Shown() const REQUIRES(mutex);
  /// Nothing waits any more.
  void Withdraw() REQUIRES(mutex);
  /// Has `making` make the contents that wait; throws what it throws, and then they wait to be made still.
  void Make() REQUIRES(mutex);
  /// ReplaceFile, with the folder's step.
  void Write(std::string_view contents) REQUIRES(mutex);
  /// Puts the file on the waiting list and tries to write what waits.
  bool WriteNowOrLater();
  /// What to tell of the attempt, if anything.
  [[nodiscard]] std::optional<std::string> WriteWaiting(bool& isWritten);
  /// WriteWaiting, then takes the file off the waiting list once nothing waits.
  bool WriteWaitingAndTell();
  static void Tell(const std::string& line, bool isWritten);
  /// Every stored file that an object is left of, by its whole path.
  static std::map<std::string, std::weak_ptr<Shared>>& Everyone() REQUIRES(registryMutex);
  /// The stored files whose contents wait to be written.
  static std::vector<std::weak_ptr<Shared>>& Waiting() REQUIRES(waitingMutex);
  [[nodiscard]] bool IsSelf(const std::weak_ptr<Shared>& file) const;

  const fs::path path;
  /// Whether any object of the file makes its folder.
  std::atomic<bool> makesFolder;
  RecursiveMutex mutex;
  Known state GUARDED_BY(mutex) = Known::Unread;
  std::optional<std::string> waiting GUARDED_BY(mutex);
  /// Makes the contents that wait, before they are written; the object that it belongs to is `maker`.
  std::function<std::string()> making GUARDED_BY(mutex);
  const StoredFile* maker GUARDED_BY(mutex) = nullptr;
  /// What reads give until `making` has made the contents.
  std::optional<std::string> meanwhile GUARDED_BY(mutex);
  /// While `making` runs, to which the file holds what it held.
  bool isMaking GUARDED_BY(mutex) = false;
  bool hasLoggedWaiting GUARDED_BY(mutex) = false;
};

std::map<std::string, std::weak_ptr<StoredFile::Shared>>& StoredFile::Shared::Everyone() {
  static std::map<std::string, std::weak_ptr<Shared>> files;
  return files;
}

std::vector<std::weak_ptr<StoredFile::Shared>>& StoredFile::Shared::Waiting() {
  static std::vector<std::weak_ptr<Shared>> files;
  return files;
}

bool StoredFile::Shared::IsSelf(const std::weak_ptr<Shared>& file) const {
  const std::weak_ptr<const Shared> self = weak_from_this();
  return !file.owner_before(self) && !self.owner_before(file);
}

std::shared_ptr<StoredFile::Shared> StoredFile::Shared::Of(const fs::path& path, Folder folder) {
  std::error_code error;
  fs::path whole = fs::absolute(path, error);
  if (error) whole = path;
  std::shared_ptr<Shared> shared;
  {
    const MutexLock lock(registryMutex);
    auto& files = Everyone();
    std::erase_if(files, [](const auto& file) { return file.second.expired(); });
    std::weak_ptr<Shared>& entry = files[whole.lexically_normal().string()];
    shared = entry.lock();
    if (!shared) {
      shared = std::make_shared<Shared>(path, folder);
      entry = shared;
    }
  }
  if (folder == Folder::IsMade) shared->makesFolder = true;
  return shared;
}

Reading<std::string> StoredFile::Shared::ReadText() {
  {
    const BasicMutexLock lock(mutex);
    if (auto shown = Shown()) return Reading<std::string>::Of(std::move(shown));
  }
  try {
    auto text = ReadFile(path);
    const BasicMutexLock lock(mutex);
    state = Known::Readable;
    return Reading<std::string>::Of(std::move(text));
  } catch (const std::system_error& error) {
    if (error.code() == std::errc::file_too_large) {
      SetAside(error.what(), [](const fs::path& file) {
        try {
          std::ignore = ReadFile(file);
          return false;
        } catch (const std::system_error& again) {
          return again.code() == std::errc::file_too_large;
        }
      });
      const BasicMutexLock lock(mutex);
      state = Known::Readable;
      return Reading<std::string>::Not(Found::SetAside, error.what());
    }
    LeaveAlone(error.what());
    return Reading<std::string>::Not(Found::LeftAlone, error.what());
  }
}

Reading<std::string> StoredFile::Shared::Peek() {
  {
    const BasicMutexLock lock(mutex);
    if (auto shown = Shown()) return Reading<std::string>::Of(std::move(shown));
  }
  try {
    return Reading<std::string>::Of(ReadFile(path));
  } catch (const std::system_error& error) {
    return Reading<std::string>::Not(Found::LeftAlone, error.what());
  }
}

std::optional<std::string> StoredFile::Shared::Shown() const {
  if (waiting) return waiting;
  if (making && !isMaking) return meanwhile;
  return std::nullopt;
}

bool StoredFile::Shared::IsLeftAlone() {
  const BasicMutexLock lock(mutex);
  return state == Known::LeftAlone;
}

void StoredFile::Shared::LeaveAlone(std::string_view reason) {
  {
    const BasicMutexLock lock(mutex);
    state = Known::LeftAlone;
  }
  Console::Warning("{} can't be read now, and is left as it is for a later start: {}", path.string(), reason);
}

void StoredFile::Shared::SetAside(std::string_view reason, const std::function<bool(const fs::path&)>& isStillDamaged) {
  std::string line;
  {
    const BasicMutexLock lock(mutex);
    // What waits replaces the damage anyway; what was saved since is no damage.
    if (Shown() || !isStillDamaged(path)) return;
    line = MovedAside(path, reason, Copy::Damaged);
  }
  Console::Warning("{}", line);
}

bool StoredFile::Shared::CanChange() {
  // A file that this run never read may be one that it can't, which nothing may write over.
  if (state == Known::Unread) std::ignore = ReadText();
  return state != Known::LeftAlone;
}

void StoredFile::Shared::RefuseUnlessItCanChange() {
  if (!CanChange()) {
    throw std::system_error(
        EBUSY, std::generic_category(),
        fmt::format("Cannot write {}: it could not be read, and is kept for a later start", path.string()));
  }
}

void StoredFile::Shared::Withdraw() {
  waiting.reset();
  making = nullptr;
  maker = nullptr;
  meanwhile.reset();
}

void StoredFile::Shared::Write(std::string_view contents) {
  if (makesFolder) CreateFolder(path.parent_path());
  ReplaceFile(path, contents);
}

void StoredFile::Shared::Replace(std::string_view contents) {
  const BasicMutexLock lock(mutex);
  RefuseUnlessItCanChange();
  Write(contents);
  Withdraw();
}

bool StoredFile::Shared::Keep(std::optional<std::string> contents, std::function<std::string()> make, std::string shown,
                              const StoredFile* owner) {
  {
    const BasicMutexLock lock(mutex);
    RefuseUnlessItCanChange();
    // The latest save of the file, whichever object made it, is the one that waits.
    Withdraw();
    waiting = std::move(contents);
    if (make) {
      making = std::move(make);
      maker = owner;
      meanwhile = std::move(shown);
    }
  }
  return WriteNowOrLater();
}

bool StoredFile::Shared::WriteNowOrLater() {
  {
    const MutexLock lock(waitingMutex);
    if (std::ranges::none_of(Waiting(), [this](const auto& file) { return IsSelf(file); })) {
      Waiting().push_back(weak_from_this());
    }
  }
  return WriteWaitingAndTell();
}

std::optional<std::string> StoredFile::Shared::WriteWaiting(bool& isWritten) {
  const BasicMutexLock lock(mutex);
  isWritten = true;
  try {
    // Whatever the contents need reaches the disk here, before they do; what throws leaves them to be made again.
    if (making) Make();
    if (!waiting) return std::nullopt;
    Write(*waiting);
    waiting.reset();
    if (std::exchange(hasLoggedWaiting, false)) return fmt::format("{} is saved now", path.string());
  } catch (const std::exception& error) {
    isWritten = false;
    if (!std::exchange(hasLoggedWaiting, true)) {
      return fmt::format("{} was not saved, and is kept to be saved again at the next chance: {}", path.string(),
                         error.what());
    }
  }
  return std::nullopt;
}

void StoredFile::Shared::Make() {
  isMaking = true;
  std::string made;
  try {
    made = making();
  } catch (...) {
    isMaking = false;
    throw;
  }
  isMaking = false;
  Withdraw();
  waiting = std::move(made);
}

bool StoredFile::Shared::WriteWaitingAndTell() {
  bool isWritten = false;
  // Outside every lock, since a listener of the console may save.
  if (const auto line = WriteWaiting(isWritten)) Tell(*line, isWritten);
  if (!isWritten) return false;
  const MutexLock lock(waitingMutex);
  const BasicMutexLock own(mutex);
  if (!waiting && !making) {
    std::erase_if(Waiting(), [this](const auto& file) { return file.expired() || IsSelf(file); });
  }
  return true;
}

void StoredFile::Shared::Tell(const std::string& line, bool isWritten) {
  if (isWritten) {
    Console::Log("{}", line);
  } else {
    Console::Error("{}", line);
  }
}

void StoredFile::Shared::SaveWaiting() {
  std::vector<std::shared_ptr<Shared>> files;
  {
    const MutexLock lock(waitingMutex);
    for (const auto& waiting : Waiting()) {
      if (auto file = waiting.lock()) files.push_back(std::move(file));
    }
  }
  for (const auto& file : files) std::ignore = file->WriteWaitingAndTell();
}

void StoredFile::Shared::Leave(const StoredFile& file) {
  bool isWaiting = false;
  {
    const BasicMutexLock lock(mutex);
    isWaiting = waiting || making;
  }
  // Its owner's end, such as the quit, may be the last chance.
  if (isWaiting) std::ignore = WriteWaitingAndTell();
  const BasicMutexLock lock(mutex);
  if (maker == &file) Withdraw();
}

bool StoredFile::Shared::Delete() {
  const BasicMutexLock lock(mutex);
  if (!CanChange()) {
    Console::Warning("{} is not deleted: it could not be read, and is kept for a later start", path.string());
    return false;
  }
  Withdraw();
  std::error_code error;
  fs::remove(path, error);
  if (error) Console::Warning("Cannot delete {}: {}", path.string(), error.message());
  return !error;
}

void StoredFile::Shared::KeepACopy(Copy why, std::string_view reason) {
  const BasicMutexLock lock(mutex);
  if (!CanChange()) throw std::system_error(EBUSY, std::generic_category(), "it could not be read");
  // What waits to be made is what the file holds, but is never written before it is made.
  if (making && !isMaking) Make();
  const auto contents = waiting ? waiting : ReadFile(path);
  if (!contents) return;
  const auto copy = CopyNameFor(path, why, contents);
  if (!copy) return;
  MakeRoom(*copy);
  // Beside contents that wait, the folder may not be made yet.
  if (makesFolder) CreateFolder(path.parent_path());
  ReplaceFile(copy->Name, *contents);
  Console::Warning("{} is kept as {}: {}", path.string(), fs::path(copy->Name).filename().string(), reason);
}

StoredFile::StoredFile(fs::path path, Folder folder) : path(std::move(path)), shared(Shared::Of(this->path, folder)) {}

StoredFile::~StoredFile() { shared->Leave(*this); }

Reading<std::string> StoredFile::ReadText() const { return shared->ReadText(); }
Reading<std::string> StoredFile::Peek() const { return shared->Peek(); }
bool StoredFile::IsLeftAlone() const { return shared->IsLeftAlone(); }
void StoredFile::LeaveAlone(std::string_view reason) const { shared->LeaveAlone(reason); }
void StoredFile::SetAside(const std::string& damaged, std::string_view reason) const {
  shared->SetAside(reason, [&damaged](const fs::path& file) {
    try {
      return ReadFile(file) == damaged;
    } catch (const std::system_error&) {
      return false;
    }
  });
}
void StoredFile::Replace(std::string_view contents) const { shared->Replace(contents); }
bool StoredFile::Keep(std::string_view contents) const { return shared->Keep(std::string(contents), {}, {}, this); }
bool StoredFile::Keep(std::function<std::string()> make, std::string meanwhile) const {
  return shared->Keep(std::nullopt, std::move(make), std::move(meanwhile), this);
}
void StoredFile::SaveWaiting() { Shared::SaveWaiting(); }
bool StoredFile::Delete() const { return shared->Delete(); }
void StoredFile::KeepACopy(Copy why, std::string_view reason) const { shared->KeepACopy(why, reason); }

void FileCalls::Substitute(FileCalls* calls) { substitute = calls; }
int FileCalls::Open(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }
ssize_t FileCalls::Write(int file, std::string_view bytes) { return ::write(file, bytes.data(), bytes.size()); }
int FileCalls::Sync(int file) { return ::fsync(file); }
int FileCalls::Close(int file) { return ::close(file); }
int FileCalls::Rename(const char* from, const char* to) { return std::rename(from, to); }
int FileCalls::MakeFolder(const char* path, mode_t mode) { return ::mkdir(path, mode); }
ssize_t FileCalls::Read(int file, char* bytes, std::size_t size) { return ::read(file, bytes, size); }

std::optional<FolderLock> FolderLock::TryAcquire(const fs::path& folder) {
  // The lock is on the folder itself: a lock file could be deleted from under it.
  Descriptor descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!descriptor.IsOpen()) ThrowLastError("open", folder);
  if (::flock(descriptor.Get(), LOCK_EX | LOCK_NB) == 0) return FolderLock(descriptor.Release());
  if (errno != EWOULDBLOCK) ThrowLastError("lock", folder);
  return std::nullopt;
}

FolderLock::FolderLock(FolderLock&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}

FolderLock::~FolderLock() {
  if (descriptor >= 0) ::close(descriptor);
}

}  // namespace Base
