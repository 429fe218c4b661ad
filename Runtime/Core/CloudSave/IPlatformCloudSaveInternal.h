/*
 * Extends the cloud save interface with public documents, splitting the fetch into a typed
 * template and an untyped virtual request, since a member template cannot be virtual.
 */
#pragma once

#include <vector>

#include "API/CloudSave/IPlatformCloudSave.h"

namespace Corvana::Platform {

/// Adds the documents that every player can read.
class IPlatformCloudSaveInternal : public IPlatformCloudSave {
 public:
  // Takes the documents of several accounts under one id; success receives only the list inside
  // the response, not the response around it.
  template <class T>
  void FetchPublicDocuments(const std::string& documentId, const std::vector<std::string>& accountIds,
                            Callback<std::vector<PublicDocument<T>>> success, Callback<CloudSaveError> error) {
    const auto unwrap = [](const GetPublicDocumentResponse<T>& answer) { return std::optional(answer.Documents); };
    RequestPublicDocuments(documentId, accountIds,
                           Completion<GetPublicDocumentResponse<T>>(unwrap, std::move(success), std::move(error)));
  }

  virtual void PublishPublicDocument(const std::string& documentId, const Base::JsonValue& document,
                                     Callback<PublishDocumentResponse> success, Callback<CloudSaveError> error) = 0;

 private:
  // Sends the request and leaves the answer to the callback, so an implementation never deals with
  // T.
  virtual void RequestPublicDocuments(const std::string& documentId, const std::vector<std::string>& accountIds,
                                      RawCallback callback) = 0;
};

}  // namespace Corvana::Platform
