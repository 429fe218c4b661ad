#pragma once

#include <string>
#include <string_view>
#include <utility>

#include <fmt/core.h>

#include "base/OrderedMap.h"

namespace Corvana::Platform {

/// Fit for a query's name or value, or for one segment of a path. Letters, digits and "-._~:,@" stay.
[[nodiscard]] std::string PercentEncode(std::string_view text);

/// The same, except that the escapes which the text already has stay: "a b" and "a%20b" both become "a%20b". For an id
/// that comes as a piece of a URL.
[[nodiscard]] std::string PercentEncodeKeepingEscapes(std::string_view text);

/// Fit for any part of a URL: only the unreserved letters, digits and "-._~" stay, and each other byte is "%XX".
[[nodiscard]] std::string EscapeDataString(std::string_view text);

/// The URL with the parameters, encoded and in their order, in place of its own query.
[[nodiscard]] std::string CreateRequestUri(std::string_view url, const Base::TextMap& queryParams);

/// Whether a segment of the path is "." or "..", escaped or not. No encoding keeps those from changing the route.
[[nodiscard]] bool HasDotSegment(std::string_view url);

/// Whether a piece of a path is still one segment, neither "." nor "..", once its escapes are decoded: it holds no "/"
/// or "\". A server that decodes the path before routing it would otherwise go elsewhere.
[[nodiscard]] bool IsOneSegmentDecoded(std::string_view piece);

/// A path in which each "{}" stands for an id.
template <class... Ids>
using PathFormat = fmt::format_string<decltype(PercentEncode(std::declval<Ids>()))...>;

/// A service's path, in which each "{}" becomes an id encoded as one segment:
///
///   EncodedPath("/accounts/{}/providers", accountId)
///
/// The HTTP client refuses the URL when an id is "." or "..".
template <class... Ids>
[[nodiscard]] std::string EncodedPath(PathFormat<Ids...> path, const Ids&... ids) {
  return fmt::format(path, PercentEncode(ids)...);
}

}  // namespace Corvana::Platform
