/*
 * Reads the engine's stored settings; a key without text gives an empty string, so HasKey is
 * needed to tell whether the key exists.
 */
#include "Runtime/Core/Identification/PlayerPrefsProvider.h"

#include "engine/storage/StoredSettings.h"

namespace Corvana::Platform {

bool PlayerPrefsProvider::HasKey(std::string_view key) const { return Engine::StoredSettings::Current().Contains(key); }

std::string PlayerPrefsProvider::GetString(std::string_view key) const {
  return Engine::StoredSettings::Current().GetText(key).value_or("");
}

}  // namespace Corvana::Platform
