#include "game/scene/ConfigurationDocument.h"

#include "base/Text.h"
#include "game/contract/BundledConfiguration.h"
#include "game/levels/RemoteConfig.h"

namespace Traffic {

ConfigurationDocument::ConfigurationDocument(std::string_view json) {
  // This only checks the section; what it refuses is told when it is played.
  Base::JsonReader::Parse(json, {.Refused = [](std::string_view) {}}, [this](const Base::JsonReader& document) {
    document.ForEachMember([this](std::string_view key, const Base::JsonReader& section) {
      if (!Base::EqualsIgnoringCase(key, "Gameplay") || section.IsNull()) return;
      std::ignore = Base::FromJson<RemoteConfigPayload>(section);
      gameplay = Base::JsonText(section.Value());
    });
  });
}

ConfigurationDocument ConfigurationDocument::Bundled() {
  const auto json = Metagame::BundledConfiguration();
  if (!json) throw std::runtime_error("The bundled configuration config.json is missing.");
  return ConfigurationDocument(*json);
}

}  // namespace Traffic
