/*
 * Makes temporary folders, and puts file calls that fail at a chosen step in place of the usual
 * ones. Both failing classes install themselves when constructed and withdraw when destroyed; in
 * between, their overrides ask Fails, which counts the steps down, and otherwise forward to
 * FileCalls. Once out of steps, FailingDisk fails for good, while FailingStep fails once.
 */
#include "tests/support/base/Disk.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>

namespace Testing {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() {
  std::string name = fs::temp_directory_path() / "crosstown-test-XXXXXX";
  // Replaces the X's in place, so that name then holds the folder's real path.
  if (!::mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
  path = name;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  fs::remove_all(path, ignored);
}

std::vector<std::string> TemporaryFolder::Files() const {
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(path)) {
    if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(path));
  }
  std::ranges::sort(files);
  return files;
}

FailingDisk::FailingDisk(int stepsThatSucceed) : stepsLeft(stepsThatSucceed) { Substitute(this); }

FailingDisk::FailingDisk(int stepsThatSucceed, fs::path folder, fs::path wreck)
    : stepsLeft(stepsThatSucceed), crash(Crash{std::move(folder), std::move(wreck)}) {
  Substitute(this);
}

FailingDisk::~FailingDisk() { Substitute(nullptr); }

int FailingDisk::Open(const char* path, int flags, mode_t mode) {
  // A full disk still reads.
  const bool isARead = (flags & O_ACCMODE) == O_RDONLY && (flags & O_DIRECTORY) == 0;
  // A plain read doesn't reach Fails and so uses no step; opening a folder does.
  return !isARead && Fails() ? -1 : FileCalls::Open(path, flags, mode);
}

ssize_t FailingDisk::Write(int file, std::string_view bytes) {
  constexpr std::size_t ShortWrite = 16;
  // Must come before Fails, which copies the folder: of 100 bytes, the wreck then holds 50.
  if (crash && stepsLeft == 0) FileCalls::Write(file, bytes.substr(0, bytes.size() / 2));
  if (Fails()) return -1;
  // A caller that goes on with the rest needs three steps for 40 bytes: 16, 16 and 8.
  return FileCalls::Write(file, crash ? bytes : bytes.substr(0, ShortWrite));
}

int FailingDisk::Sync(int file) {
  // The wreck is a copy of what the process left, which needs nothing from the device.
  if (Fails()) return -1;
  return crash ? 0 : FileCalls::Sync(file);
}

int FailingDisk::Close(int file) {
  const int result = FileCalls::Close(file);
  return Fails() ? -1 : result;
}

int FailingDisk::Rename(const char* from, const char* to) { return Fails() ? -1 : FileCalls::Rename(from, to); }

int FailingDisk::MakeFolder(const char* path, mode_t mode) { return Fails() ? -1 : FileCalls::MakeFolder(path, mode); }

bool FailingDisk::Fails() {
  // From 2, the calls leave 1, 0 and -1: the third fails, and so does each one after it.
  if (--stepsLeft >= 0) return false;
  // Only the first failure copies, so later calls can't alter the wreck.
  if (crash && !hasDied.exchange(true)) fs::copy(crash->Folder, crash->Wreck, fs::copy_options::recursive);
  // Set after the copy, whose own system calls may change errno.
  errno = crash ? EIO : ENOSPC;
  return true;
}

// The added separator keeps "/tmp/a" from matching "/tmp/ab/file".
FailingStep::FailingStep(int stepsThatSucceed, fs::path folder) : stepsLeft(stepsThatSucceed), folder(folder / "") {
  Substitute(this);
}

FailingStep::~FailingStep() { Substitute(nullptr); }

std::string FailingStep::Failed() const {
  const Base::MutexLock lock(mutex);
  return failed;
}

int FailingStep::Open(const char* path, int flags, mode_t mode) {
  if (Fails("open", path)) return -1;
  const int file = FileCalls::Open(path, flags, mode);
  const Base::MutexLock lock(mutex);
  // Later calls bring only the descriptor, and PathOf needs its path.
  if (file >= 0) openFiles[file] = path;
  return file;
}

ssize_t FailingStep::Read(int file, char* bytes, std::size_t size) {
  return Fails("read", PathOf(file)) ? -1 : FileCalls::Read(file, bytes, size);
}

ssize_t FailingStep::Write(int file, std::string_view bytes) {
  return Fails("write", PathOf(file)) ? -1 : FileCalls::Write(file, bytes);
}

int FailingStep::Sync(int file) { return Fails("fsync", PathOf(file)) ? -1 : FileCalls::Sync(file); }

int FailingStep::Close(int file) {
  // Looked up and forgotten before the close, after which another thread may be given the same
  // number.
  const std::string path = PathOf(file);
  {
    const Base::MutexLock lock(mutex);
    openFiles.erase(file);
  }
  // As the system's, the descriptor is closed whatever the result.
  const int result = FileCalls::Close(file);
  return Fails("close", path) ? -1 : result;
}

int FailingStep::Rename(const char* from, const char* to) {
  return Fails("rename", from) ? -1 : FileCalls::Rename(from, to);
}

int FailingStep::MakeFolder(const char* path, mode_t mode) {
  return Fails("mkdir", path) ? -1 : FileCalls::MakeFolder(path, mode);
}

bool FailingStep::Fails(std::string_view operation, const std::string& path) {
  // A path outside the folder uses no step. From 2, the counter passes 1, 0 and -1, where the
  // third fails; from -2 on, calls succeed again.
  if (!path.starts_with(folder) || --stepsLeft != -1) return false;
  const Base::MutexLock lock(mutex);
  failed = fmt::format("{} of {}", operation, path);
  errno = EIO;
  return true;
}

std::string FailingStep::PathOf(int file) const {
  const Base::MutexLock lock(mutex);
  const auto open = openFiles.find(file);
  return open == openFiles.end() ? "?" : open->second;
}

}  // namespace Testing
