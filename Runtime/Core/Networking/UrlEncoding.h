#pragma once

#include <string>
#include <string_view>

#include "base/OrderedMap.h"

namespace Corvana::Platform {

/// Fit for a query's name or value, or for one segment of a path. Letters, digits and "-._~:,@" stay.
[[nodiscard]] std::string PercentEncode(std::string_view text);

/// Fit for any part of a URL: only the unreserved letters, digits and "-._~" stay, and each other byte is "%XX".
[[nodiscard]] std::string EscapeDataString(std::string_view text);

/// The URL with the parameters, encoded and in their order, in place of its own query.
[[nodiscard]] std::string CreateRequestUri(std::string_view url, const Base::TextMap& queryParams);

/// Whether a segment of the path is "." or "..", escaped or not. No encoding keeps those from changing the route.
[[nodiscard]] bool HasDotSegment(std::string_view url);

}  // namespace Corvana::Platform
