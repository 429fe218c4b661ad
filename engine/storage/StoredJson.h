#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/JsonMapping.h"
#include "engine/storage/StoredSettings.h"

namespace Engine {

/// Moves stored text that can't be read to "<key>.damaged", or beside earlier copies to "<key>.damaged.2" and on, so
/// that no copy is ever replaced, and warns with the reason. The key is then free for a sound value.
void SetAsideDamaged(StoredSettings& settings, std::string_view key, std::string_view reason);

/// The T whose JSON a key holds: nothing when the key is missing or empty, and nothing when its text doesn't decode,
/// which is then set aside as damaged.
template <class T>
[[nodiscard]] std::optional<T> ReadStoredJson(StoredSettings& settings, std::string_view key) {
  const std::string text = settings.GetText(key).value_or("");
  if (text.empty()) return std::nullopt;
  try {
    return Base::FromJsonText<T>(text);
  } catch (const Base::JsonError& error) {
    SetAsideDamaged(settings, key, error.what());
    return std::nullopt;
  }
}

}  // namespace Engine
