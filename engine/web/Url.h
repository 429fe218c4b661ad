#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// An absolute URL, taken apart by the same parser that sends requests. Path and query keep their escapes.
struct Url {
  [[nodiscard]] static std::optional<Url> Parse(const std::string& text);

  /// Scheme and host are in lower case.
  std::string Scheme;
  std::string Host;
  /// The scheme's default when the URL names none; 0 when there is no default either.
  int Port = 0;
  std::string Path;
  /// Without the "?".
  std::string Query;

  [[nodiscard]] bool HasOriginOf(const Url& other) const {
    return Scheme == other.Scheme && Host == other.Host && Port == other.Port;
  }
};

/// A name under ".invalid", which can't name any host: nobody needs to be asked for its address.
[[nodiscard]] bool IsNowhere(std::string_view host);

}  // namespace Engine
