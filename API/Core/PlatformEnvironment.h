/*
 * Models the deployment environment as an enum with printable names, a lowercase spelling and a
 * rule that picks one value. DetermineEnvironment reduces a set of build switches to one
 * enumerator, and ToLowercaseString folds the six enumerators into four texts. The functions are
 * constexpr and keep no state, so they need no order of calls.
 */
#pragma once

#include <array>
#include <string_view>

#include "base/Enum.h"

namespace Corvana::Platform {

enum class PlatformEnvironment { Sandbox = 0, Internal = 1, Alpha = 2, Development = 3, Staging = 4, Production = 5 };

constexpr auto NamesOf(PlatformEnvironment) {
  using enum PlatformEnvironment;
  return Base::EnumNames<PlatformEnvironment>({{Sandbox, "Sandbox"},
                                               {Internal, "Internal"},
                                               {Alpha, "Alpha"},
                                               {Development, "Development"},
                                               {Staging, "Staging"},
                                               {Production, "Production"}});
}

inline namespace PlatformEnvironmentExtension {

/// As tenant ids, logs and queries spell it.
[[nodiscard]] constexpr std::string_view ToLowercaseString(PlatformEnvironment environment) {
  using enum PlatformEnvironment;
  switch (environment) {
    // Sandbox shares Development's text and Internal shares Staging's, so the text can't be turned
    // back into one enumerator.
    case Sandbox:
    case Development: return "development";
    case Internal:
    case Staging: return "staging";
    case Alpha: return "alpha";
    case Production: return "production";
  }
  // Reached only by a value outside the enumerators, such as a cast 6.
  return "unknown";
}

// Leaves out Sandbox, Internal and Alpha.
[[nodiscard]] constexpr auto AvailableEnvironments() {
  return std::array{PlatformEnvironment::Development, PlatformEnvironment::Staging, PlatformEnvironment::Production};
}

}  // namespace PlatformEnvironmentExtension

/// Chooses the environment from an app's build-time switches.
struct PlatformEnvironmentEvaluator {
  bool IsDevelopment = false;
  bool IsStaging = false;
  bool IsAlpha = false;
  bool IsProduction = false;
  bool IsRetailBuild = true;

  // The first switch that is set wins: IsStaging and IsProduction together give Staging. With the
  // defaults untouched, IsRetailBuild gives Production.
  [[nodiscard]] constexpr PlatformEnvironment DetermineEnvironment() const {
    if (IsDevelopment) return PlatformEnvironment::Development;
    if (IsStaging) return PlatformEnvironment::Staging;
    if (IsAlpha) return PlatformEnvironment::Alpha;
    return IsProduction || IsRetailBuild ? PlatformEnvironment::Production : PlatformEnvironment::Staging;
  }
};

}  // namespace Corvana::Platform
