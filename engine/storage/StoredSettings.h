#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "base/Files.h"
#include "base/Mutex.h"
#include "engine/Ambient.h"

namespace Engine {

/// Texts and integers by key that last from one run to the next. The loop saves them at the end of any frame that
/// changed one. Any thread may use them.
class StoredSettings : public Ambient<StoredSettings> {
 public:
  using Value = std::variant<std::string, std::int32_t>;

 private:
  enum class Disk { UpToDate, Behind, SaveFailed };
  using Map = std::map<std::string, Value, std::less<>>;

 public:
  /// The values while their lock is held, for a change that depends on what they hold (see With).
  class Values {
   public:
    [[nodiscard]] std::optional<std::string> GetText(std::string_view key) const;
    [[nodiscard]] bool Contains(std::string_view key) const { return values.contains(key); }
    void Set(std::string_view key, Value value);
    void Delete(std::string_view key);

   private:
    friend class StoredSettings;
    Values(Map& values, std::atomic<Disk>& disk) : values(values), disk(disk) {}

    Map& values;
    std::atomic<Disk>& disk;
  };

  static constexpr std::string_view FileName = "stored_settings.json";

  /// Without a folder they live in memory only. A file whose contents are damaged is moved aside. One that can't be
  /// read is left as it is: this run starts without what it holds, and saves nothing, so that a later run has it all.
  explicit StoredSettings(const std::optional<std::filesystem::path>& folder);

  /// Nothing when the key is missing or holds the other type.
  [[nodiscard]] std::optional<std::string> GetText(std::string_view key) const;
  [[nodiscard]] std::optional<std::int32_t> GetInteger(std::string_view key) const;
  [[nodiscard]] bool Contains(std::string_view key) const;
  /// Whether the file is there but could not be read, so that this run keeps nothing.
  [[nodiscard]] bool IsLeftAlone() const { return file && file->IsLeftAlone(); }

  void Set(std::string_view key, Value value);
  void Delete(std::string_view key);
  void DeleteAll();

  /// Calls `change` with the values under their lock, so that a check and the act that depends on it are one step that
  /// no other thread's change falls between: keep it short, and call nobody back from it.
  template <class Change>
  auto With(Change change) {
    const Base::MutexLock lock(mutex);
    Values locked(values, disk);
    return change(locked);
  }

  /// Saves now whatever is not yet on disk, and the stored files' contents that wait (Base::StoredFile::Keep). On
  /// failure it writes an error line, keeps the old file and returns false; so it always does while the file that could
  /// not be read is left as it is.
  bool Flush();

  /// Like Flush, but a failed save is tried again only after the next change, not in every frame.
  void SaveChanges();

 private:
  template <class T>
  std::optional<T> Get(std::string_view key) const;

  std::optional<Base::StoredFile> file;
  mutable Base::Mutex mutex;
  Map values GUARDED_BY(mutex);
  std::atomic<Disk> disk = Disk::UpToDate;
};

}  // namespace Engine
