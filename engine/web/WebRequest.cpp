#include "engine/web/WebRequest.h"

#include <algorithm>

#include <fmt/core.h>

namespace Engine {
namespace {

auto FindField(auto& fields, std::string_view name) {
  return std::ranges::find_if(fields,
                              [name](const auto& field) { return Base::EqualsIgnoringCase(field.first, name); });
}

}  // namespace

void HttpHeaders::Set(std::string name, std::string value) {
  const auto existing = FindField(fields, name);
  (existing != fields.end() ? *existing : fields.emplace_back()) = {std::move(name), std::move(value)};
}

std::optional<std::string> HttpHeaders::Get(std::string_view name) const {
  const auto found = FindField(fields, name);
  return found == fields.end() ? std::nullopt : std::optional(found->second);
}

WebResponse WebResponse::Answered(int statusCode, std::string body, HttpHeaders headers) {
  const bool isError = statusCode >= 400;
  return {.State = isError ? WebRequestState::ProtocolError : WebRequestState::Success,
          .Error = isError ? fmt::format("HTTP status {}", statusCode) : "",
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
