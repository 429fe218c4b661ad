#pragma once

#include <string>
#include <string_view>

namespace Corvana::Platform {

/// The name and the unit, joined by "_" when neither is blank.
[[nodiscard]] std::string GetMetricFullName(std::string_view name, std::string_view unit);

/// In lower case, with "_" for everything but letters, digits, "_" and ".".
[[nodiscard]] std::string SanitizeMetricName(std::string_view name);

/// The same, but "/" and "-" stay too.
[[nodiscard]] std::string SanitizeTag(std::string_view text);

/// The name under which a metric is exported.
[[nodiscard]] std::string GetMetricFullyQualifiedName(std::string_view metric, std::string_view unit);

}  // namespace Corvana::Platform
