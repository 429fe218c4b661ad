#include "engine/web/WebClient.h"

#include <algorithm>

#include "engine/host/Host.h"
#include "engine/loop/MainThread.h"

namespace Engine {
namespace {

bool IsToken(std::string_view text) {
  constexpr std::string_view Letters = "!#$%&'*+-.^_`|~0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  return !text.empty() && text.find_first_not_of(Letters) == std::string_view::npos;
}

bool IsWellFormed(const WebRequest& request) {
  return IsToken(request.Method) && IsOneLine(request.Url) &&
         std::ranges::all_of(request.Headers.Fields(),
                             [](const auto& field) { return IsToken(field.first) && IsOneLine(field.second); });
}

}  // namespace

bool IsOneLine(std::string_view text) {
  return std::ranges::none_of(text, [](char letter) { return letter == '\r' || letter == '\n' || letter == '\0'; });
}

Task<WebResponse> WebClient::Send(WebRequest request) {
  const CompletionSource<WebResponse> outcome;
  const auto complete = [outcome, largest = request.LargestBody](WebResponse response) {
    if (largest != 0 && response.Body.size() > largest) response = WebResponse::TooLarge();
    if (const auto host = Host::PinOrNull()) response.ReceivedAt = host->Uptime();
    MainThread::Post(
        [outcome, response = std::move(response)]() mutable { outcome.TrySetResult(std::move(response)); });
  };
  if (IsWellFormed(request)) {
    transport->Send(std::move(request), complete);
  } else {
    complete(WebResponse::ConnectionFailed("The request's method, URL or headers hold a forbidden character"));
  }
  return outcome.GetTask();
}

}  // namespace Engine
