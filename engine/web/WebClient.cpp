#include "engine/web/WebClient.h"

#include <algorithm>
#include <array>

#include "engine/host/Host.h"
#include "engine/loop/MainThread.h"

namespace Engine {
namespace {

bool IsToken(std::string_view text) {
  // A table, since every request asks it of each letter of its method and its header names.
  static constexpr auto IsTokenLetter = [] {
    std::array<bool, 256> table{};
    for (const char letter :
         std::string_view("!#$%&'*+-.^_`|~0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) {
      table[static_cast<unsigned char>(letter)] = true;
    }
    return table;
  }();
  return !text.empty() &&
         std::ranges::all_of(text, [](char letter) { return IsTokenLetter[static_cast<unsigned char>(letter)]; });
}

bool IsWellFormed(const WebRequest& request) {
  return IsToken(request.Method) && IsOneLine(request.Url) &&
         std::ranges::all_of(request.Headers.Fields(),
                             [](const auto& field) { return IsToken(field.first) && IsOneLine(field.second); });
}

}  // namespace

bool IsOneLine(std::string_view text) {
  // A search for each letter, which goes many letters at a time, since every request asks it of its URL and each of
  // its header values.
  return std::ranges::none_of(std::string_view("\r\n\0", 3),
                              [text](char letter) { return text.find(letter) != std::string_view::npos; });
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
