/*
 * Loads one deployment's settings from the bundled JSON object and layers overrides on it. Bundled
 * checks each default against RangeOf; OverriddenBy copies the current object, tests each known
 * key first for form (HasFormOf) and then for range (RequireInRange), and wraps the result in a
 * new DeploymentSettings, so that the receiver never changes. The small predicates supply the
 * range checks that the table in RangeOf picks by setting name. Reads go through Find, which
 * throws for an unknown name, and then through a JsonReader.
 */
#include "engine/storage/DeploymentSettings.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include <nlohmann/json.hpp>

#include "base/Console.h"
#include "base/Files.h"
#include "engine/scene/Assets.h"
#include "engine/web/Url.h"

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
  // JSON numbers count as one form here, although the library gives whole, unsigned and fractional
  // numbers different types: a default of 30 accepts 1.5 or -1. A null override passes only where
  // the default is null too.
  if (model.is_null() || (model.is_number() && value.is_number())) return true;
  if (value.type() != model.type()) return false;
  // Only the first element of the default serves as the model for a list. With a default of ["a"],
  // the override ["b", 3] fails at 3, and an empty list passes. An empty default list says nothing
  // about its elements, so it accepts any.
  if (!model.is_array() || model.empty()) return true;
  return std::ranges::all_of(value, [&model](const Json& element) { return HasFormOf(element, model.front()); });
}

bool IsLabel(std::string_view label) {
  // The emptiness test must come first, since front and back need at least one character. The cast
  // below keeps a char with a negative value out of isalnum, which isn't defined for it.
  return !label.empty() && label.front() != '-' && label.back() != '-' && std::ranges::all_of(label, [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
  });
}

bool IsIpv6(std::string_view address) {
  return address.find(':') != std::string_view::npos && std::ranges::all_of(address, [](char c) {
           return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.';
         });
}

/// A name or an IPv4 address, or an IPv6 address in brackets.
bool IsHostName(std::string_view host) {
  if (host.size() > 2 && host.front() == '[' && host.back() == ']') return IsIpv6(host.substr(1, host.size() - 2));
  return host.size() <= 253 && std::ranges::all_of(Base::Split(host, '.'), IsLabel);
}

bool IsPort(std::string_view text) {
  const auto port = Base::ParseNumber<int>(text);
  // The digits are tested besides the range, so that "+80" fails whatever ParseNumber makes of the
  // sign.
  return port && *port >= 1 && *port <= 65535 &&
         std::ranges::all_of(text, [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

bool IsHost(const Json& value) { return value.is_string() && IsHostName(value.get<std::string>()); }

bool IsHostAndPort(const Json& value) {
  if (!value.is_string()) return false;
  const std::string text = value.get<std::string>();
  const auto colon = text.rfind(':');
  // The last colon separates a port only when no bracket closes after it. "[::1]" is therefore
  // checked whole, while "[::1]:443" splits into "[::1]" and "443".
  if (colon == std::string::npos || text.find(']', colon) != std::string::npos) return IsHostName(text);
  return IsHostName(std::string_view(text).substr(0, colon)) && IsPort(std::string_view(text).substr(colon + 1));
}

/// A time server has no port of its own, so its IPv6 address needs no brackets.
bool IsTimeServers(const Json& value) {
  return value.is_array() && !value.empty() && std::ranges::all_of(value, [](const Json& server) {
           return IsHost(server) || (server.is_string() && IsIpv6(server.get<std::string>()));
         });
}

bool IsPortNumber(const Json& value) {
  // HasFormOf lets any number stand in for another, so it is this test that refuses 443.0 or 1.5
  // as a port.
  return value.is_number_integer() && value.get<std::int64_t>() >= 1 && value.get<std::int64_t>() <= 65535;
}

bool IsAbsoluteUrl(const Json& value) {
  if (!value.is_string()) return false;
  const auto url = Url::Parse(value.get<std::string>());
  return url && !url->Scheme.empty() && !url->Host.empty();
}

bool IsEmptyOrWebUrl(const Json& value) {
  // Empty text is accepted before parsing, since it could not meet the demand for a scheme and a
  // host below.
  if (value.is_string() && value.get<std::string>().empty()) return true;
  const auto url = value.is_string() ? Url::Parse(value.get<std::string>()) : std::nullopt;
  return url && (url->Scheme == "https" || url->Scheme == "http") && !url->Host.empty();
}

/// What a setting holds beyond the type of its default.
struct Range {
  // A plain function pointer, so that the table of ranges can be constexpr. Expected completes the
  // sentence "must be …" in the error message.
  bool (*Holds)(const Json& value);
  std::string_view Expected;
};

constexpr Range HostAndPort{IsHostAndPort, "a host name with an optional :port"};

/// Every "…Host" setting has the range HostAndPort.
std::optional<Range> RangeOf(std::string_view name) {
  static constexpr std::pair<std::string_view, Range> Ranges[] = {
      {"NtpPort", {IsPortNumber, "a port from 1 to 65535"}},
      {"NtpServers", {IsTimeServers, "a list of one host name or address or more"}},
      {"StagMetagameUrl", {IsHost, "a host name"}},
      {"ProdMetagameUrl", {IsHost, "a host name"}},
      {"ConfigurationBaseUrl", {IsEmptyOrWebUrl, "empty or an http or https URL"}},
      {"AppStoreLink", {IsAbsoluteUrl, "an absolute URL"}},
      {"GooglePlayLink", {IsAbsoluteUrl, "an absolute URL"}},
  };
  // Exact names win over the suffix rule below. A setting that matches neither has no range, and
  // only its form is checked.
  for (const auto& [setting, range] : Ranges) {
    if (setting == name) return range;
  }
  if (name.ends_with("Host")) return HostAndPort;
  return std::nullopt;
}

void RequireInRange(std::string_view name, const Json& value) {
  const auto range = RangeOf(name);
  // Each predicate tests the JSON type itself, so a null under a name with a range is refused,
  // even in the bundled file.
  if (!range || range->Holds(value)) return;
  throw JsonError(fmt::format("\"{}\" must be {}, not {}", name, range->Expected, Base::ForLog(Base::JsonText(value))));
}

}  // namespace

// Copies of these settings share one object. That is sound because it is const: an override builds
// a new object instead of changing this one.
DeploymentSettings::DeploymentSettings(Json object) : values(std::make_shared<const Json>(std::move(object))) {}

DeploymentSettings DeploymentSettings::Bundled() {
  Json bundled = Base::ParseJson(ReadRequiredFile(Assets::Folder() / "settings.json"));
  if (!bundled.is_object()) throw JsonError("The bundled settings are no JSON object.");
  // There is nothing to compare the form of a default with, so only its range is checked.
  for (const auto& [name, value] : bundled.get_ref<const Json::object_t&>()) RequireInRange(name, value);
  return DeploymentSettings(std::move(bundled));
}

DeploymentSettings DeploymentSettings::OverriddenBy(std::string_view jsonText) const {
  const Json overrides = Base::ParseJson(jsonText);
  if (!overrides.is_object()) throw JsonError("expected one JSON object");

  // The work is done on a full copy, so an exception halfway through the overrides leaves these
  // settings as they were.
  Json merged = *values;
  for (const auto& [name, value] : overrides.get_ref<const Json::object_t&>()) {
    // An unknown key is skipped, not added. The test also keeps merged[name] below from inserting
    // a null for a missing key.
    if (!merged.contains(name)) {
      Base::Console::Warning("There is no setting \"{}\".", name);
    } else if (HasFormOf(value, merged[name])) {
      RequireInRange(name, value);
      // The whole value is replaced; lists and objects aren't merged. The new value becomes the
      // model for the next layer: once a null default has been overridden by a text, a later
      // override must be a text as well.
      merged[name] = value;
    } else {
      throw JsonError(fmt::format("\"{}\" must be a JSON {} like its default", name, merged[name].type_name()));
    }
  }
  return DeploymentSettings(std::move(merged));
}

DeploymentSettings DeploymentSettings::OverriddenByFile(const std::filesystem::path& file) const {
  try {
    // A missing file throws a message that names the file already; only JSON errors need the name
    // added below.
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

void DeploymentSettings::Read(std::string_view name, const std::function<void(const Base::JsonReader&)>& visit) const {
  // Called only for its exception. The walk below would pass over a missing name in silence, and
  // Get would then return an empty T.
  std::ignore = Find(name);
  Base::JsonReader(*values).ForEachMember([&](std::string_view key, const Base::JsonReader& setting) {
    if (key == name) visit(setting);
  });
}

}  // namespace Engine
