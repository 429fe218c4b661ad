#pragma once

#include <any>
#include <string>
#include <string_view>

#include "game/contract/Contract.h"

namespace Traffic {

/// A whole configuration in the format of the downloaded one, of which the game reads the section "Gameplay".
class ConfigurationDocument final : public Metagame::IConfigProvider {
 public:
  /// Has no gameplay section.
  ConfigurationDocument() = default;
  /// Throws Base::JsonError when the text or its gameplay section has the wrong form.
  explicit ConfigurationDocument(std::string_view json);

  /// The one in the assets folder.
  [[nodiscard]] static ConfigurationDocument Bundled();

  [[nodiscard]] std::string GetGameplayConfig() const override { return gameplay; }
  [[nodiscard]] const std::any& GetCheckedGameplayConfig() const override { return checked; }

 private:
  std::string gameplay = "{}";
  /// A Traffic::CheckedRemoteConfig once there is a section.
  std::any checked;
};

}  // namespace Traffic
