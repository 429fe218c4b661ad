/*
 * Sends the cloud save requests over the platform's network client. The two publish methods differ
 * only in their path and meet in Publish, while the two request methods pass the raw answer to the
 * callback they are given. Every request carries the tenant and account ids, read from the
 * identification when it is made, so it goes out for whoever is the player at that moment.
 */
#include "Runtime/Core/CloudSave/CloudSaveClient.h"

#include "Runtime/Core/Networking/PlatformServices.h"

namespace Corvana::Platform {

using PlatformServices::CloudSaveHost;

void CloudSaveClient::PublishDocument(const std::string& documentId, const Base::JsonValue& document,
                                      Callback<PublishDocumentResponse> success, Callback<CloudSaveError> error) {
  // The id becomes the last part of the path: "progress" gives /documents/progress here and
  // /public-documents/progress in the public variant.
  Publish(CloudSaveHost.Url("/documents/{}", documentId), document, std::move(success), std::move(error));
}

void CloudSaveClient::PublishPublicDocument(const std::string& documentId, const Base::JsonValue& document,
                                            Callback<PublishDocumentResponse> success, Callback<CloudSaveError> error) {
  Publish(CloudSaveHost.Url("/public-documents/{}", documentId), document, std::move(success), std::move(error));
}

void CloudSaveClient::RequestDocument(const std::string& documentId, RawCallback callback) {
  // This GET has no body, so the ids travel as query parameters; the POST requests carry them in
  // the body.
  networkClient->SendRawRequest(
      {.Method = HTTPMethod::Get,
       .Url = CloudSaveHost.Url("/documents/{}", documentId),
       .QueryParams = {{"tenant_id", identification->TenantId()}, {"account_id", identification->Player().AccountId}}},
      std::move(callback));
}

void CloudSaveClient::RequestPublicDocuments(const std::string& documentId, const std::vector<std::string>& accountIds,
                                             RawCallback callback) {
  // account_id is the player who asks, and public_account_ids are the players whose documents are
  // wanted. An empty list is sent like any other.
  const Base::OrderedMap<Base::JsonValue> body{{"tenant_id", identification->TenantId()},
                                               {"account_id", identification->Player().AccountId},
                                               {"public_account_ids", accountIds}};
  networkClient->SendRawRequest(
      {.Method = HTTPMethod::Post, .Url = CloudSaveHost.Url("/get-public-documents/{}", documentId), .Body = body},
      std::move(callback));
}

void CloudSaveClient::Publish(std::string url, const Base::JsonValue& document,
                              Callback<PublishDocumentResponse> success, Callback<CloudSaveError> error) {
  // The document sits under a key of its own, so its fields cannot collide with the ids beside it.
  // The device id is sent only when publishing.
  const Base::OrderedMap<Base::JsonValue> body{{"tenant_id", identification->TenantId()},
                                               {"account_id", identification->Player().AccountId},
                                               {"device_id", identification->DeviceId()},
                                               {"document", document}};
  // Completion takes a function that picks the wanted part out of the answer. Publishing wants all
  // of it, so this one merely wraps the answer in an optional.
  const auto whole = [](const PublishDocumentResponse& answer) { return std::optional(answer); };
  networkClient->SendRawRequest({.Method = HTTPMethod::Post, .Url = std::move(url), .Body = body},
                                Completion<PublishDocumentResponse>(whole, std::move(success), std::move(error)));
}

}  // namespace Corvana::Platform
