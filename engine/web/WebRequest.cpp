/*
 * Keeps header fields and builds the responses that a request can end with. The factories set
 * state and error together, so that a failure carries a text and a success an empty one. Answered
 * sorts by status and, for a redirect, describes its target through WhereTo.
 */
#include "engine/web/WebRequest.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/Text.h"
#include "engine/web/Url.h"

namespace Engine {
namespace {

// Returns an iterator, to a const field or a mutable one depending on the list, so Get and Set
// share one comparison.
auto FindField(auto& fields, std::string_view name) {
  return std::ranges::find_if(fields,
                              [name](const auto& field) { return Base::EqualsIgnoringCase(field.first, name); });
}

// Only the origin: the rest of an address may carry what is not for a log.
std::string WhereTo(const std::optional<std::string>& location) {
  if (!location || Base::IsBlank(*location)) return "a redirect that names no address";
  // A relative location such as "/login" has no scheme and does not parse.
  const auto url = Url::Parse(*location);
  if (!url) return "a redirect within the same host, which was not followed";
  const std::string port = url->Port == 0 ? "" : fmt::format(":{}", url->Port);
  return fmt::format("a redirect to {}://{}{}, which was not followed", url->Scheme, Base::ForLog(url->Host), port);
}

}  // namespace

// An existing field is overwritten where it stands, so it keeps its place in the order: setting
// "accept" after "Accept" and "Range" leaves "accept" first.
void HttpHeaders::Set(std::string name, std::string value) {
  const auto existing = FindField(fields, name);
  (existing != fields.end() ? *existing : fields.emplace_back()) = {std::move(name), std::move(value)};
}

std::optional<std::string> HttpHeaders::Get(std::string_view name) const {
  const auto found = FindField(fields, name);
  return found == fields.end() ? std::nullopt : std::optional(found->second);
}

WebResponse WebResponse::Answered(int statusCode, std::string body, HttpHeaders headers) {
  // Not modified: the caller's copy is the answer.
  const bool isRedirect = statusCode >= 300 && statusCode <= 399 && statusCode != 304;
  // So 204 and 304 are successes, while 302 and 404 are protocol errors that still keep their
  // headers and body.
  const bool isError = statusCode >= 400 || isRedirect;
  std::string error;
  if (isRedirect) error = fmt::format("HTTP status {}, {}", statusCode, WhereTo(headers.Get("Location")));
  if (statusCode >= 400) error = fmt::format("HTTP status {}", statusCode);
  return {.State = isError ? WebRequestState::ProtocolError : WebRequestState::Success,
          .Error = std::move(error),
          .StatusCode = statusCode,
          .Headers = std::move(headers),
          .Body = std::move(body)};
}

WebResponse WebResponse::ConnectionFailed(std::string_view error) {
  return {.State = WebRequestState::ConnectionError, .Error = std::string(error)};
}

WebResponse WebResponse::TooLarge() {
  return {.State = WebRequestState::DataProcessingError, .Error = "The answer is too large"};
}

}  // namespace Engine
