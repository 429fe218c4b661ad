/*
 * Builds export names in two steps: name and unit are joined, then the result is lowered and its
 * refused signs are replaced. "Load Time" with the unit "ms" becomes "Load Time_ms" and then
 * "load_time_ms".
 */
#include "Runtime/Core/Telemetry/MetricNames.h"

#include <algorithm>

#include <fmt/core.h>

#include "Runtime/Core/Utilities/Utf8.h"
#include "base/Text.h"

namespace Corvana::Platform {
namespace {

std::string Sanitize(std::string_view text, std::string_view keptSigns) {
  const auto isRefused = [keptSigns](char letter) {
    const bool isAlphanumeric = (letter >= 'a' && letter <= 'z') || (letter >= '0' && letter <= '9');
    return !isAlphanumeric && keptSigns.find(letter) == std::string_view::npos;
  };
  // Lowering comes before the replacement, because isRefused accepts no capitals and would turn
  // them into "_".
  std::string sanitized = Base::ToLower(ReplaceNonAscii(text, "_", "__"));
  // Signs are replaced one for one, so two refused signs in a row leave "__".
  std::ranges::replace_if(sanitized, isRefused, '_');
  return sanitized;
}

}  // namespace

std::string GetMetricFullName(std::string_view name, std::string_view unit) {
  // When both are blank the result is empty, without a lone "_".
  if (Base::IsBlank(unit)) return std::string(Base::IsBlank(name) ? "" : name);
  return Base::IsBlank(name) ? std::string(unit) : fmt::format("{}_{}", name, unit);
}

std::string SanitizeMetricName(std::string_view name) { return Sanitize(name, "_."); }

std::string SanitizeTag(std::string_view text) { return Sanitize(text, "_./-"); }

std::string GetMetricFullyQualifiedName(std::string_view metric, std::string_view unit) {
  return SanitizeMetricName(GetMetricFullName(metric, unit));
}

}  // namespace Corvana::Platform
