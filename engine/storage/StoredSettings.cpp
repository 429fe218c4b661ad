/*
 * Keeps a map of texts and integers in memory and saves it as one JSON file. The constructor fills
 * the map, each change marks the disk state as Behind, and Flush writes the whole map and records
 * whether that worked. The mutex guards the map, while the atomic disk state can be read without
 * it.
 */
#include "engine/storage/StoredSettings.h"

#include "base/Console.h"
#include "base/Files.h"
#include "base/JsonMapping.h"

template <>
struct Base::JsonCodec<Engine::StoredSettings::Value> {
  using Value = Engine::StoredSettings::Value;

  static void Read(const JsonReader& reader, Value& value) {
    // The JSON type alone decides which alternative is held: 5 is read as an integer, "5" as a
    // text.
    value = reader.IsText() ? Value(reader.Text()) : Value(FromJson<std::int32_t>(reader));
  }
  static void Write(const JsonWriter& writer, const Value& value) {
    std::visit([&writer](const auto& held) { WriteJson(writer, held); }, value);
  }
};

namespace Engine {

StoredSettings::StoredSettings(const std::optional<std::filesystem::path>& folder) {
  if (!folder) return;
  file.emplace(*folder / FileName);
  auto stored = file->Read([](const std::string& text) { return std::optional(Base::FromJsonText<Map>(text)); });
  // Without a value from the file, the map simply starts empty.
  if (stored.Value) values = std::move(*stored.Value);
}

template <class T>
std::optional<T> StoredSettings::Get(std::string_view key) const {
  const Base::MutexLock lock(mutex);
  const auto found = values.find(key);
  // get_if gives null for the other type, so asking for the text of an integer finds nothing.
  const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? std::optional(*value) : std::nullopt;
}

std::optional<std::string> StoredSettings::GetText(std::string_view key) const { return Get<std::string>(key); }

std::optional<std::int32_t> StoredSettings::GetInteger(std::string_view key) const { return Get<std::int32_t>(key); }

bool StoredSettings::Contains(std::string_view key) const {
  const Base::MutexLock lock(mutex);
  return values.contains(key);
}

void StoredSettings::Set(std::string_view key, Value value) {
  With([&](Values& locked) { locked.Set(key, std::move(value)); });
}

void StoredSettings::Delete(std::string_view key) {
  With([key](Values& locked) { locked.Delete(key); });
}

std::optional<std::string> StoredSettings::Values::GetText(std::string_view key) const {
  const auto found = values.find(key);
  const auto* text = found == values.end() ? nullptr : std::get_if<std::string>(&found->second);
  return text ? std::optional(*text) : std::nullopt;
}

void StoredSettings::Values::Set(std::string_view key, Value value) {
  const auto [entry, isNew] = values.try_emplace(std::string(key));
  // Setting an equal value again causes no save. A new key always does, even with an empty text,
  // which is what try_emplace has just put there.
  if (!isNew && entry->second == value) return;
  entry->second = std::move(value);
  disk = Disk::Behind;
}

void StoredSettings::Values::Delete(std::string_view key) {
  if (values.erase(std::string(key)) > 0) disk = Disk::Behind;
}

void StoredSettings::DeleteAll() {
  const Base::MutexLock lock(mutex);
  values.clear();
  disk = Disk::Behind;
}

bool StoredSettings::Flush() {
  Base::StoredFile::SaveWaiting();
  Base::MutexLock lock(mutex);
  try {
    // Without a file there is nothing to write, and the flush succeeds. A state of SaveFailed is
    // tried again here.
    if (file && disk != Disk::UpToDate) file->Replace(Base::ToJsonText(values));
    disk = Disk::UpToDate;
    return true;
  } catch (const std::system_error& error) {
    disk = Disk::SaveFailed;
    // Released first, so that other threads needn't wait for the logging.
    lock.unlock();
    Base::Console::Error("The stored settings were not saved. {}", error.what());
    return false;
  }
}

void StoredSettings::SaveChanges() {
  // SaveFailed is passed over until a change sets Behind again.
  if (disk == Disk::Behind) Flush();
}

}  // namespace Engine
