#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "base/JsonMapping.h"

namespace Engine {

/// The hosts, URLs, credentials and application values of one deployment: assets/settings.json, overridden key by key.
class DeploymentSettings {
 public:
  /// The defaults in assets/settings.json.
  [[nodiscard]] static DeploymentSettings Bundled();

  /// These settings with the keys of a JSON object replaced. Throws Base::JsonError for any other text, and for a value
  /// that has not the form of its default. A key that has no default is probably misspelt, and gets a warning.
  [[nodiscard]] DeploymentSettings OverriddenBy(std::string_view jsonText) const;

  /// The same from a file; what it throws names the file.
  [[nodiscard]] DeploymentSettings OverriddenByFile(const std::filesystem::path& file) const;

  /// Throws Base::JsonError when there is no such setting, or when it does not read as a T.
  template <class T = std::string>
  [[nodiscard]] T Get(std::string_view name) const {
    return Base::FromJson<T>(Base::JsonReader(Find(name)));
  }

 private:
  explicit DeploymentSettings(Base::Json object);

  [[nodiscard]] const Base::Json& Find(std::string_view name) const;

  std::shared_ptr<const Base::Json> values;
};

}  // namespace Engine
