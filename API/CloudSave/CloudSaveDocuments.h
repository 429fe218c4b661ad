#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/JsonMapping.h"

namespace Corvana::Platform {

struct CloudSaveError {
  /// The response's status code.
  int ErrorCode = 0;
  std::string ErrorMessage{};

  bool operator==(const CloudSaveError&) const = default;
};

template <class T>
struct Document {
  std::string DocumentId{};
  std::int64_t TimestampInMilliseconds = 0;
  T Data{};

  static constexpr auto Fields =
      std::tuple{Base::Key{"documentId", &Document::DocumentId},
                 Base::Key{"timestampMilli", &Document::TimestampInMilliseconds}, Base::Key{"data", &Document::Data}};
};

template <class T>
struct PublicDocument {
  std::string AccountId{};
  T Data{};

  static constexpr auto Fields =
      std::tuple{Base::Key{"accountId", &PublicDocument::AccountId}, Base::Key{"data", &PublicDocument::Data}};
};

struct PublishDocumentResponse {
  std::string DocumentId{};
  std::int64_t TimestampInMilliseconds = 0;

  static constexpr auto Fields =
      std::tuple{Base::Key{"documentId", &PublishDocumentResponse::DocumentId},
                 Base::Key{"timestampMilli", &PublishDocumentResponse::TimestampInMilliseconds}};
};

template <class T>
struct GetDocumentResponse {
  std::optional<Platform::Document<T>> Document{};

  static constexpr auto Fields = std::tuple{Base::Key{"document", &GetDocumentResponse::Document}};
};

template <class T>
struct GetPublicDocumentResponse {
  std::vector<PublicDocument<T>> Documents{};

  static constexpr auto Fields = std::tuple{Base::Key{"documents", &GetPublicDocumentResponse::Documents}};
};

using IPlatformError = const CloudSaveError;
using IPlatformCloudSaveError = IPlatformError;
template <class T>
using ICloudSaveDocument = const Document<T>;
template <class T>
using ICloudSavePublicDocument = const PublicDocument<T>;
using ICloudPublishDocumentResponse = const PublishDocumentResponse;

}  // namespace Corvana::Platform
