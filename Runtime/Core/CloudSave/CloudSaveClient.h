/*
 * Declares the cloud save client, which fills in the requests that the interface leaves open and
 * sends them through a network client it shares with the other services.
 */
#pragma once

#include <memory>

#include "API/Identification/IPlatformIdentification.h"
#include "Runtime/Core/CloudSave/IPlatformCloudSaveInternal.h"

namespace Corvana::Platform {

class CloudSaveClient final : public IPlatformCloudSaveInternal {
 public:
  CloudSaveClient(std::shared_ptr<IPlatformNetworking> networkClient,
                  std::shared_ptr<IPlatformIdentification> identification)
      : networkClient(std::move(networkClient)), identification(std::move(identification)) {}

  void PublishDocument(const std::string& documentId, const Base::JsonValue& document,
                       Callback<PublishDocumentResponse> success, Callback<CloudSaveError> error) override;
  void PublishPublicDocument(const std::string& documentId, const Base::JsonValue& document,
                             Callback<PublishDocumentResponse> success, Callback<CloudSaveError> error) override;

 private:
  void RequestDocument(const std::string& documentId, RawCallback callback) override;
  // Private, yet still reached from outside: FetchPublicDocuments in the base class calls it
  // virtually and supplies the callback.
  void RequestPublicDocuments(const std::string& documentId, const std::vector<std::string>& accountIds,
                              RawCallback callback) override;

  // Common end of both publish methods; it expects the complete URL, the only thing in which they
  // differ.
  void Publish(std::string url, const Base::JsonValue& document, Callback<PublishDocumentResponse> success,
               Callback<CloudSaveError> error);

  // Both pointers are dereferenced without a check at each request, so neither may be null.
  const std::shared_ptr<IPlatformNetworking> networkClient;
  const std::shared_ptr<IPlatformIdentification> identification;
};

}  // namespace Corvana::Platform
