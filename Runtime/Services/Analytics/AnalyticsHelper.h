#pragma once

#include <string_view>

/// The analytics classes' diagnostic sink. It discards everything, so that no event's content reaches a log.
namespace Corvana::Platform::AnalyticsHelper {

void Log(std::string_view /*message*/, const auto&... /*arguments*/) {}
void LogWarning(std::string_view /*message*/, const auto&... /*arguments*/) {}
void LogError(std::string_view /*message*/, const auto&... /*arguments*/) {}

}  // namespace Corvana::Platform::AnalyticsHelper
