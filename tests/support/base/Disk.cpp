#include "tests/support/base/Disk.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace Testing {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() {
  std::string name = fs::temp_directory_path() / "crosstown-test-XXXXXX";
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
  return Fails() ? -1 : FileCalls::Open(path, flags, mode);
}

ssize_t FailingDisk::Write(int file, std::string_view bytes) {
  constexpr std::size_t ShortWrite = 16;
  if (crash && stepsLeft == 0) FileCalls::Write(file, bytes.substr(0, bytes.size() / 2));
  if (Fails()) return -1;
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

bool FailingDisk::Fails() {
  if (--stepsLeft >= 0) return false;
  if (crash && !hasDied.exchange(true)) fs::copy(crash->Folder, crash->Wreck, fs::copy_options::recursive);
  errno = crash ? EIO : ENOSPC;
  return true;
}

}  // namespace Testing
