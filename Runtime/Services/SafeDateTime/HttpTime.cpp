#include "Runtime/Services/SafeDateTime/HttpTime.h"

#include <fmt/core.h>

#include "API/SafeDateTime/DateTimeExtensions.h"
#include "Runtime/Core/Networking/PlatformServices.h"
#include "base/Text.h"
#include "engine/web/WebClient.h"

namespace Corvana::Services::DateTime {
namespace {

/// A time is a number of seconds; a kilobyte leaves room for any white space around it.
constexpr std::size_t LargestAnswer = 1024;

/// A decimal number with blanks around it and an optional sign.
std::optional<std::int64_t> ParseSeconds(std::string_view text) {
  text = Base::Trim(text);
  if (text.starts_with('+') && !text.substr(1).starts_with('-')) text.remove_prefix(1);
  return Base::ParseNumber<std::int64_t>(text);
}

std::optional<Base::DateTime> ParseServerTime(std::string_view body) {
  const auto seconds = ParseSeconds(body);
  if (!seconds) return std::nullopt;
  try {
    return FromEpoch(*seconds);
  } catch (const std::out_of_range&) {
    return std::nullopt;
  }
}

}  // namespace

Engine::Task<HttpTimeAnswer> RequestHttpTime() {
  const std::string url = Platform::PlatformServices::TimeHost.Url("/");
  const Engine::WebResponse response =
      co_await Engine::WebClient::Current().Send({.Method = "GET", .Url = url, .LargestBody = LargestAnswer});
  HttpTimeAnswer answer{.ReceivedAt = response.ReceivedAt};
  if (response.State != Engine::WebRequestState::Success) {
    answer.Error = response.Error;
    co_return answer;
  }
  answer.ServerTime = ParseServerTime(response.Body);
  if (!answer.ServerTime) answer.Error = "failed to parse text to date " + Base::ForLog(response.Body);
  co_return answer;
}

}  // namespace Corvana::Services::DateTime
