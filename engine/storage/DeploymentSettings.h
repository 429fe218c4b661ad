#pragma once

#include <filesystem>
#include <functional>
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
  /// that has not the form of its default or is out of its setting's range (docs/settings.md). A key that has no
  /// default is probably misspelt, and gets a warning.
  [[nodiscard]] DeploymentSettings OverriddenBy(std::string_view jsonText) const;

  /// The same from a file; what it throws names the file.
  [[nodiscard]] DeploymentSettings OverriddenByFile(const std::filesystem::path& file) const;

  /// Throws Base::JsonError, naming the setting, when there is no such setting or when it does not read as a T.
  template <class T = std::string>
  [[nodiscard]] T Get(std::string_view name) const {
    T value{};
    Read(name, [&value](const Base::JsonReader& setting) { value = Base::FromJson<T>(setting); });
    return value;
  }

 private:
  explicit DeploymentSettings(Base::Json object);

  [[nodiscard]] const Base::Json& Find(std::string_view name) const;
  /// The reader stands at the setting's name, so that what it throws says which setting it is.
  void Read(std::string_view name, const std::function<void(const Base::JsonReader&)>& visit) const;

  std::shared_ptr<const Base::Json> values;
};

}  // namespace Engine
