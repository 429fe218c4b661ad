#pragma once

#include <functional>
#include <optional>
#include <string>

#include "API/Networking/NameValueCollection.h"
#include "engine/web/WebRequest.h"

namespace Jyv::Modules {

/// One plain HTTP request at a time, through the engine's web client: no platform headers, no retries, no time-out and
/// no decoding. Every send first reads trusted time, which starts it in a new run. Main thread only.
class SecureNetworking {
 public:
  /// An answer that arrived whole, whatever its status.
  class Response {
   public:
    Response(int statusCode, std::string data) : statusCode(statusCode), data(std::move(data)) {}

    /// The body's bytes, as they came.
    [[nodiscard]] const std::string& Data() const { return data; }
    void SetData(std::string value) {
      data = std::move(value);
      dataAsText.reset();
    }

    [[nodiscard]] int StatusCode() const { return statusCode; }
    void SetStatusCode(int value) { statusCode = value; }

    /// From 200 to 299, or 304.
    [[nodiscard]] bool IsSuccess() const { return (statusCode >= 200 && statusCode <= 299) || statusCode == 304; }

    /// The body as UTF-8 text, decoded at the first read.
    [[nodiscard]] const std::string& DataAsText() const;

   private:
    int statusCode;
    std::string data;
    mutable std::optional<std::string> dataAsText;
  };

  /// Called once on the main thread, without a response when no answer came whole: no connection, no name, or a
  /// transfer cut off. A request that never ends never calls back, and a request that the application's quitting drops
  /// doesn't either.
  using Callback = std::function<void(std::optional<Response>)>;
  /// Each name with its values, in order. A value that is empty counts as none.
  using Parameters = std::optional<Corvana::Platform::NameValueCollection>;

  SecureNetworking() = delete;

  // These two throw std::invalid_argument at once, and send nothing, when url and path make no absolute URI.
  static void Get(const std::string& url, const std::string& path, const std::string& login,
                  const std::string& password, Callback callback, const Parameters& queryParameters = std::nullopt,
                  const Parameters& headers = std::nullopt);
  static void Post(const std::string& url, const std::string& path, const std::string& login,
                   const std::string& password, const std::optional<std::string>& data, Callback callback,
                   const Parameters& queryParameters = std::nullopt, const Parameters& headers = std::nullopt);

  /// The request to the URL and the path, with the Basic authorization only when both login and password are given, and
  /// the query, when there is one, after a "?" that stays even when no pair does. Throws std::invalid_argument when
  /// the two make no absolute URI.
  [[nodiscard]] static Engine::WebRequest CreateRequest(std::string url, std::string path, const std::string& method,
                                                        const std::string& login, const std::string& password,
                                                        const std::optional<std::string>& content,
                                                        const Parameters& queryParameters, const Parameters& headers);

  /// Sends the request, and returns at once.
  static void GetResponse(Engine::WebRequest request, Callback callback);
};

}  // namespace Jyv::Modules
