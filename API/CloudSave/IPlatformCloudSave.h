#pragma once

#include <string>
#include <utility>

#include "API/CloudSave/CloudSaveDocuments.h"
#include "API/Networking/IPlatformNetworking.h"

namespace Corvana::Platform {

/// The player's private JSON documents. Each operation calls one of its callbacks, once, on the main thread.
class IPlatformCloudSave {
 public:
  virtual ~IPlatformCloudSave() = default;

  template <class T>
  void FetchDocument(const std::string& documentId, Callback<Document<T>> success, Callback<CloudSaveError> error) {
    const auto unwrap = [](const GetDocumentResponse<T>& answer) { return answer.Document; };
    RequestDocument(documentId, Completion<GetDocumentResponse<T>>(unwrap, std::move(success), std::move(error)));
  }

  /// The document is anything that maps to JSON.
  virtual void PublishDocument(const std::string& documentId, const Base::JsonValue& document,
                               Callback<PublishDocumentResponse> success, Callback<CloudSaveError> error) = 0;

 protected:
  using RawCallback = IPlatformNetworking::RawCallback;

  /// `unwrap` returns, as a std::optional, what the caller is to get of a decoded answer.
  template <class Answer, class Unwrap, class Success>
  [[nodiscard]] static RawCallback Completion(Unwrap unwrap, Success success, Callback<CloudSaveError> error) {
    return [unwrap, success = std::move(success), error = std::move(error)](RawNetworkResponse raw) {
      const auto response = DecodeResponse<Answer>(std::move(raw));
      if (response.Error) return Notify(error, CloudSaveError{response.StatusCode, response.ErrorText()});
      if (const auto value = response.Data ? unwrap(*response.Data) : std::nullopt) return Notify(success, *value);
      Notify(error, CloudSaveError{response.StatusCode, "Failed to deserialize the server response"});
    };
  }

 private:
  virtual void RequestDocument(const std::string& documentId, RawCallback callback) = 0;
};

}  // namespace Corvana::Platform
