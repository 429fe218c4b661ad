/*
 * Lists the providers and converts them to and from text, all resting on the NamesOf table: a
 * provider missing there is neither listed nor matched by its canonical name.
 */
#include "API/Account/ProviderType.h"

namespace Corvana::Platform::ProviderTypes {

std::vector<ProviderType> All() {
  std::vector<ProviderType> types;
  for (const auto& entry : NamesOf(ProviderType{})) types.push_back(entry.Value);
  return types;
}

std::string ToCanonicalString(ProviderType type) {
  switch (type) {
    case ProviderType::GooglePlayGames: return "googleplay";
    case ProviderType::SignInWithApple: return "appleid";
    default: return Base::ToLower(Base::EnumName(type));
  }
}

std::optional<ProviderType> From(std::string_view text) {
  for (const ProviderType type : All()) {
    if (Base::EqualsIgnoringCase(text, ToCanonicalString(type))) return type;
  }
  // "SignInWithApple" gets here, since its canonical name is "appleid".
  return Base::ParseEnum<ProviderType>(text);
}

}  // namespace Corvana::Platform::ProviderTypes
