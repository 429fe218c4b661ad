#include "engine/storage/DeploymentSettings.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "base/Console.h"
#include "base/Files.h"
#include "engine/scene/Assets.h"

namespace Engine {
namespace {

using Base::Json;
using Base::JsonError;

std::string ReadRequiredFile(const std::filesystem::path& file) {
  if (auto text = Base::ReadFile(file)) return std::move(*text);
  throw std::runtime_error(fmt::format("The settings file {} does not exist.", file.string()));
}

/// A default of null stands for a setting that is off, and allows anything.
bool HasFormOf(const Json& value, const Json& model) {
  if (model.is_null() || (model.is_number() && value.is_number())) return true;
  if (value.type() != model.type()) return false;
  if (!model.is_array() || model.empty()) return true;
  return std::ranges::all_of(value, [&model](const Json& element) { return HasFormOf(element, model.front()); });
}

}  // namespace

DeploymentSettings::DeploymentSettings(Json object) : values(std::make_shared<const Json>(std::move(object))) {}

DeploymentSettings DeploymentSettings::Bundled() {
  return DeploymentSettings(Base::ParseJson(ReadRequiredFile(Assets::Folder() / "settings.json")));
}

DeploymentSettings DeploymentSettings::OverriddenBy(std::string_view jsonText) const {
  const Json overrides = Base::ParseJson(jsonText);
  if (!overrides.is_object()) throw JsonError("expected one JSON object");

  Json merged = *values;
  for (const auto& [name, value] : overrides.get_ref<const Json::object_t&>()) {
    if (!merged.contains(name)) {
      Base::Console::Warning("There is no setting \"{}\".", name);
    } else if (HasFormOf(value, merged[name])) {
      merged[name] = value;
    } else {
      throw JsonError(fmt::format("\"{}\" must be a JSON {} like its default", name, merged[name].type_name()));
    }
  }
  return DeploymentSettings(std::move(merged));
}

DeploymentSettings DeploymentSettings::OverriddenByFile(const std::filesystem::path& file) const {
  try {
    return OverriddenBy(ReadRequiredFile(file));
  } catch (const JsonError& error) {
    throw JsonError(fmt::format("The settings file {} can't be used: {}", file.string(), error.what()));
  }
}

const Json& DeploymentSettings::Find(std::string_view name) const {
  const auto found = values->find(name);
  if (found == values->end()) throw JsonError(fmt::format("There is no setting \"{}\".", name));
  return *found;
}

}  // namespace Engine
