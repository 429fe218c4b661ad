/*
 * Splits absolute URLs into their parts with libcurl's parser and recognises host names that can't
 * exist, so that callers can compare origins and skip hopeless look-ups.
 */
#include "engine/web/Url.h"

#include <memory>

#include <curl/curl.h>

#include "base/Text.h"

namespace Engine {

std::optional<Url> Url::Parse(const std::string& text) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
  // c_str() would end at a null character, so the parser would accept a shortened URL. Schemes
  // that libcurl can't send still parse.
  if (text.find('\0') != std::string::npos ||
      curl_url_set(parsed.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
    return std::nullopt;
  }

  const auto piece = [&parsed](CURLUPart which) {
    char* value = nullptr;
    curl_url_get(parsed.get(), which, &value, CURLU_DEFAULT_PORT);
    const std::unique_ptr<char, decltype(&curl_free)> owned(value, curl_free);
    return std::string(value ? value : "");
  };
  return Url{.Scheme = piece(CURLUPART_SCHEME),
             .Host = Base::ToLower(piece(CURLUPART_HOST)),
             .Port = Base::ParseNumber<int>(piece(CURLUPART_PORT)).value_or(0),
             .Path = piece(CURLUPART_PATH),
             .Query = piece(CURLUPART_QUERY)};
}

bool IsNowhere(std::string_view host) {
  // A fully qualified name may end in a dot: "shop.invalid." counts like "shop.invalid".
  if (host.ends_with('.')) host.remove_suffix(1);
  // Without a dot, the whole name is its last label.
  return Base::EqualsIgnoringCase(host.substr(host.rfind('.') + 1), "invalid");
}

}  // namespace Engine
