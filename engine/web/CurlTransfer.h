#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include <curl/curl.h>

#include "engine/web/CurlTransport.h"
#include "engine/web/Url.h"

namespace Engine {

/// One request on its way through libcurl, hop by hop along its redirects, on a handle that the transport lends it.
class CurlTransfer {
 public:
  using EasyHandle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

  CurlTransfer(const CurlOptions& options, WebRequest request, IWebTransport::Completion completion);
  CurlTransfer(const CurlTransfer&) = delete;
  CurlTransfer& operator=(const CurlTransfer&) = delete;

  /// Before the first hop. A null handle fails that hop.
  void Use(EasyHandle lent) { handle = std::move(lent); }
  /// Once the request has been answered, with every option that its hops set still in place.
  [[nodiscard]] EasyHandle Release() { return std::move(handle); }

  [[nodiscard]] CURL* Handle() const { return handle.get(); }

  /// Sets the handle up for the next hop. False when the request can't go there, and has been answered.
  [[nodiscard]] bool BeginHop();

  /// False when the request has been answered; true when a redirect asks for another hop.
  [[nodiscard]] bool EndHop(CURLcode result);

 private:
  using TextList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

  static std::size_t Receive(char* bytes, std::size_t size, std::size_t count, void* transfer);

  [[nodiscard]] bool IsRerouted() const;
  void SetConnection(bool isRerouted);
  void SetMessage();
  [[nodiscard]] bool FollowRedirect(const std::string& location);
  [[nodiscard]] HttpHeaders ReceivedHeaders() const;
  bool Answer(WebResponse response);

  const CurlOptions& options;
  WebRequest request;
  IWebTransport::Completion completion;
  std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
  std::optional<Url> url;
  int redirects = 0;
  std::string received;
  TextList headers{nullptr, curl_slist_free_all};
  TextList connectTo{nullptr, curl_slist_free_all};
  EasyHandle handle{nullptr, curl_easy_cleanup};
};

}  // namespace Engine
