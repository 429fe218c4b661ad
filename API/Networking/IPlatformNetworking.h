#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "API/Core/Callback.h"
#include "API/Networking/NameValueCollection.h"
#include "API/Networking/PlatformNetworkResponse.h"
#include "API/Networking/PlatformNetworkingOptions.h"
#include "base/JsonValue.h"

namespace Corvana::Platform {

enum class HTTPMethod { Unknown = 0, Get = 1, Post = 2, Patch = 3, Put = 4 };

struct NetworkRequest {
  HTTPMethod Method = HTTPMethod::Unknown;
  /// Its own query is dropped. A path with a segment "." or ".." is refused.
  std::string Url{};
  /// In place of the client's defaults.
  std::optional<PlatformNetworkingOptions> Options{};
  /// Sent as JSON.
  std::optional<Base::JsonValue> Body{};
  /// Not yet percent-encoded. They are sent last name first.
  NameValueCollection QueryParams{};
  NameValueCollection Headers{};
};

/// The SDK's HTTP client. HTTPS requests to the platform's hosts carry the platform headers, the player's token among
/// them.
class IPlatformNetworking {
 public:
  using RawCallback = std::function<void(RawNetworkResponse)>;

  virtual ~IPlatformNetworking() = default;

  /// Any thread may send. The callback is called once, on the main thread; only a GET with a body and an unknown
  /// method are refused on the caller's thread.
  template <class T>
  void SendRequest(NetworkRequest request, Callback<PlatformNetworkResponse<T>> callback = {}) {
    SendRawRequest(std::move(request), [callback = std::move(callback)](RawNetworkResponse response) {
      Notify(callback, DecodeResponse<T>(std::move(response)));
    });
  }

  /// The same, without decoding the answer.
  virtual void SendRawRequest(NetworkRequest request, RawCallback callback) = 0;
};

}  // namespace Corvana::Platform
