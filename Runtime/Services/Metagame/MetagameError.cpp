#include "Runtime/Services/Metagame/MetagameError.h"

#include "base/Lasting.h"

namespace Corvana::Platform::Metagame {

namespace Utils {

bool DictionaryComparer::Equals(const std::optional<MetagameMetadata>& dict1,
                                const std::optional<MetagameMetadata>& dict2) {
  if (!dict1 || !dict2) return !dict1 && !dict2;
  if (dict1->size() != dict2->size()) return false;
  for (const auto& [key, value] : *dict1) {
    const Base::JsonValue* other = dict2->Find(key);
    if (!other || !(*other == value)) return false;
  }
  return true;
}

std::size_t DictionaryComparer::GetHashCode(const std::optional<MetagameMetadata>& dict) {
  if (!dict) return 0;
  std::size_t hash = dict->size();
  for (const auto& [key, value] : *dict) hash ^= std::hash<std::string>()(key);
  return hash;
}

}  // namespace Utils

std::size_t MetagameError::GetHashCode() const {
  // The multiplier spreads the three parts; unsigned arithmetic wraps.
  constexpr std::size_t Multiplier = 397;
  std::size_t hash = std::hash<std::string>()(code);
  hash = (hash * Multiplier) ^ std::hash<std::string>()(message);
  return (hash * Multiplier) ^ Utils::DictionaryComparer::GetHashCode(metadata);
}

const MetagameErrorPtr& ExitedError() {
  // With the empty metadata of every error that the native client reports. The native client's thread fails with it
  // to the end.
  static const Base::Lasting<MetagameErrorPtr> Exited(
      std::make_shared<MetagameError>("QZN-LIB-INT", "quenza exited", MetagameMetadata{}));
  return *Exited;
}

}  // namespace Corvana::Platform::Metagame
