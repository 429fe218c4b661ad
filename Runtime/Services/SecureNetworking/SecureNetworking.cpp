/*
 * Builds HTTP requests and hands their answers to a callback. Get and Post insist on the main
 * thread, let CreateRequest put together the address, headers and body, and pass the result to
 * GetResponse. That sends it and leaves the wait to the coroutine Deliver, which turns the answer
 * into a Response, or into nothing, for the callback. A bad address throws out of Get or Post
 * before anything is sent, so the callback does not hear of it.
 */
#include "API/SecureNetworking/SecureNetworking.h"

#include <stdexcept>

#include <fmt/core.h>

#include "API/SafeDateTime/SafeDateTime.h"
#include "Runtime/Core/Networking/UrlEncoding.h"
#include "Runtime/Core/Utilities/Utf8.h"
#include "base/Base64.h"
#include "engine/loop/MainThread.h"
#include "engine/tasks/Task.h"
#include "engine/web/Url.h"
#include "engine/web/WebClient.h"

namespace Jyv::Modules {
namespace {

using namespace Engine;

// A name with several values is repeated, and empty values are left out: a = 1, 2 and b = "" give
// "a=1&a=2".
std::string QueryOf(const Corvana::Platform::NameValueCollection& parameters) {
  std::string query;
  for (const auto& [name, values] : parameters.Entries()) {
    for (const std::string& value : values) {
      if (value.empty()) continue;
      if (!query.empty()) query += '&';
      query +=
          fmt::format("{0}={1}", Corvana::Platform::EscapeDataString(name), Corvana::Platform::EscapeDataString(value));
    }
  }
  return query;
}

/// Only an answer that arrived whole has a body; a failed or cut-off transfer has none.
std::optional<SecureNetworking::Response> ResponseTo(WebResponse response) {
  // An error status from the server still counts as a response, so callers must look at the status
  // code as well.
  if (response.State != WebRequestState::Success && response.State != WebRequestState::ProtocolError) {
    return std::nullopt;
  }
  return SecureNetworking::Response(response.StatusCode, std::move(response.Body));
}

// Takes both parameters by value, so that they live in the coroutine's frame until the answer
// comes.
Task<> Deliver(Task<WebResponse> sent, SecureNetworking::Callback callback) {
  WebResponse response = co_await sent;
  if (callback) callback(ResponseTo(std::move(response)));
}

}  // namespace

const std::string& SecureNetworking::Response::DataAsText() const {
  // Decoded at the first call and kept, so the reference returned stays good only as long as this
  // Response.
  if (!dataAsText) dataAsText = Corvana::Platform::DecodeUtf8(data);
  return *dataAsText;
}

void SecureNetworking::Get(const std::string& url, const std::string& path, const std::string& login,
                           const std::string& password, Callback callback, const Parameters& queryParameters,
                           const Parameters& headers) {
  Engine::RequireMainThread();
  GetResponse(CreateRequest(url, path, "GET", login, password, std::nullopt, queryParameters, headers),
              std::move(callback));
}

void SecureNetworking::Post(const std::string& url, const std::string& path, const std::string& login,
                            const std::string& password, const std::optional<std::string>& data, Callback callback,
                            const Parameters& queryParameters, const Parameters& headers) {
  Engine::RequireMainThread();
  GetResponse(CreateRequest(url, path, "POST", login, password, data, queryParameters, headers), std::move(callback));
}

WebRequest SecureNetworking::CreateRequest(std::string url, std::string path, const std::string& method,
                                           const std::string& login, const std::string& password,
                                           const std::optional<std::string>& content, const Parameters& queryParameters,
                                           const Parameters& headers) {
  if (!url.ends_with('/')) url += '/';
  // Leading slashes go because the base already ends in one: "//a/b/" becomes "a/b", and "/"
  // becomes empty. A path with no leading slash is left as it is, even with one at its end.
  if (path.starts_with('/')) {
    path.erase(0, path.find_first_not_of('/'));
    path.erase(path.find_last_not_of('/') + 1);
  }
  if (queryParameters) path += '?' + QueryOf(*queryParameters);

  WebRequest request{.Method = method, .Url = url + path};
  // The URL is not quoted: its query may hold what only its server should see.
  if (!Url::Parse(request.Url)) throw std::invalid_argument("The address of a request is not an absolute URI.");

  request.Headers.Set("Content-Type", "application/json; charset=UTF-8");
  // With either of the two empty, no authorization is added here.
  if (!login.empty() && !password.empty()) {
    request.Headers.Set("Authorization", "Basic " + Base::ToBase64(login + ":" + password));
  }
  if (headers) {
    for (const auto& [name, values] : headers->Entries()) {
      for (const std::string& value : values) request.Headers.Set(name, value);
    }
  }
  if (content) request.Body = *content;
  return request;
}

void SecureNetworking::GetResponse(WebRequest request, Callback callback) {
  std::ignore = Corvana::Services::SafeDateTime::UtcNow();
  // Nothing awaits the task, so the callback is the only way for the result to get back.
  Deliver(WebClient::Current().Send(std::move(request)), std::move(callback)).Forget();
}

}  // namespace Jyv::Modules
