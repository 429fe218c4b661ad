/*
 * Frees a key whose text can't be decoded by moving that text to the first unused "damaged" name.
 */
#include "engine/storage/StoredJson.h"

#include <string>

#include <fmt/format.h>

#include "base/Console.h"

namespace Engine {

void SetAsideDamaged(StoredSettings& settings, std::string_view key, std::string_view reason) {
  const auto text = settings.GetText(key);
  // A missing key, or one that holds an integer, has no text to save.
  if (!text) return;
  std::string refuge = fmt::format("{}.damaged", key);
  for (int copy = 2; settings.Contains(refuge); ++copy) refuge = fmt::format("{}.damaged.{}", key, copy);
  settings.Set(refuge, *text);
  settings.Delete(key);
  Base::Console::Warning("The stored \"{}\" can't be read, and is kept as \"{}\": {}", key, refuge, reason);
}

}  // namespace Engine
