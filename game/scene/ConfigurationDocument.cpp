#include "game/scene/ConfigurationDocument.h"

#include "base/Text.h"
#include "game/contract/BundledConfiguration.h"
#include "game/levels/RemoteConfig.h"

namespace Traffic {

ConfigurationDocument::ConfigurationDocument(std::string_view json) {
  Base::JsonReader::Parse(json, {.Refused = &Base::IgnoreRefusals}, [this](const Base::JsonReader& document) {
    document.ForEachMember([this](std::string_view key, const Base::JsonReader& section) {
      if (!Base::EqualsIgnoringCase(key, "Gameplay") || section.IsNull()) return;
      try {
        checked = RemoteConfigPayload::Check(section);
      } catch (const Base::JsonError&) {
        // The check reads the section as a document of its own; the file's reader names the place from its top.
        std::ignore = Base::FromJson<RemoteConfigPayload>(section);
        throw;
      }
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
