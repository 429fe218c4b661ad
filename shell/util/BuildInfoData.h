#pragma once

#include <string>
#include <string_view>

namespace Jyv {

/// What the build says about itself: the line "[BuildInfo]", then lines of a key, a colon and a value.
struct BuildInfoData {
  explicit BuildInfoData(std::string_view text) { Load(text); }

  /// Throws std::invalid_argument for another first line, and for a flag that is neither "True" nor "False".
  void Load(std::string_view text);

  /// A text that Load reads back.
  [[nodiscard]] std::string ToString() const;

  std::string AppVersion;
  std::string BuildNumber;
  std::string BuildDate;
  bool IsRetail = false;
  bool IsEngineDevelopment = false;
  std::string CompanyName;
  std::string ProductName;
  std::string iPhoneBundleIdentifier;
};

}  // namespace Jyv
