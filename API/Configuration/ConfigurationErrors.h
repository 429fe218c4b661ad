#pragma once

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "API/Networking/PlatformNetworkResponse.h"
#include "base/Enum.h"
#include "base/JsonMapping.h"

// The configuration service's structured errors, as its error bodies carry them.
namespace Corvana::Platform::Configuration {

enum class StatusCode {
  Ok = 0,
  Cancelled = 1,
  Unknown = 2,
  InvalidArgument = 3,
  DeadlineExceeded = 4,
  NotFound = 5,
  AlreadyExists = 6,
  PermissionDenied = 7,
  Unauthenticated = 16,
  ResourceExhausted = 8,
  FailedPrecondition = 9,
  Aborted = 10,
  OutOfRange = 11,
  Unimplemented = 12,
  Internal = 13,
  Unavailable = 14,
  DataLoss = 15,
  DoNotUse = -1,
};

constexpr auto NamesOf(StatusCode) {
  using enum StatusCode;
  return Base::EnumNames<StatusCode>({{Ok, "Ok"},
                                      {Cancelled, "Cancelled"},
                                      {Unknown, "Unknown"},
                                      {InvalidArgument, "InvalidArgument"},
                                      {DeadlineExceeded, "DeadlineExceeded"},
                                      {NotFound, "NotFound"},
                                      {AlreadyExists, "AlreadyExists"},
                                      {PermissionDenied, "PermissionDenied"},
                                      {Unauthenticated, "Unauthenticated"},
                                      {ResourceExhausted, "ResourceExhausted"},
                                      {FailedPrecondition, "FailedPrecondition"},
                                      {Aborted, "Aborted"},
                                      {OutOfRange, "OutOfRange"},
                                      {Unimplemented, "Unimplemented"},
                                      {Internal, "Internal"},
                                      {Unavailable, "Unavailable"},
                                      {DataLoss, "DataLoss"},
                                      {DoNotUse, "DoNotUse"}});
}

/// One detail of an error, of a type that this client does not know.
struct SingleError {
  std::string Type;

  virtual ~SingleError() = default;
  [[nodiscard]] virtual std::string ToString() const { return "No info for type " + Type; }

  static constexpr auto Fields = std::tuple{Base::Key{"@type", &SingleError::Type}};
};

struct RequestInfo final : SingleError {
  std::string RequestID;

  [[nodiscard]] std::string ToString() const override { return "RequestID = " + RequestID; }

  static constexpr auto Fields =
      std::tuple{Base::Key{"@type", &RequestInfo::Type}, Base::Key{"requestId", &RequestInfo::RequestID}};
};

struct ResourceInfo final : SingleError {
  std::string ResourceType;
  std::string ResourceName;
  std::string Owner;
  std::string Description;

  ResourceInfo();
  [[nodiscard]] std::string ToString() const override;

  static constexpr auto Fields =
      std::tuple{Base::Key{"@type", &ResourceInfo::Type}, Base::Key{"ResourceType", &ResourceInfo::ResourceType},
                 Base::Key{"ResourceName", &ResourceInfo::ResourceName}, Base::Key{"Owner", &ResourceInfo::Owner},
                 Base::Key{"Description", &ResourceInfo::Description}};
};

struct FieldViolation {
  std::string Field{};
  std::string Description{};

  static constexpr auto Fields =
      std::tuple{Base::Key{"Field", &FieldViolation::Field}, Base::Key{"Description", &FieldViolation::Description}};
};

struct BadRequest final : SingleError {
  std::vector<FieldViolation> FieldViolations;

  [[nodiscard]] std::string ToString() const override;

  static constexpr auto Fields =
      std::tuple{Base::Key{"@type", &BadRequest::Type}, Base::Key{"FieldViolations", &BadRequest::FieldViolations}};
};

/// The standard type URL of a google.rpc detail.
[[nodiscard]] std::string TypeUrlOf(std::string_view fullTypeName);

/// Reads a detail as the record that its "@type" names. It does not write.
struct ErrorDetailsConverter {
  static void Read(const Base::JsonReader& reader, std::shared_ptr<SingleError>& detail);
  [[noreturn]] static void Write(const Base::JsonWriter& writer, const std::shared_ptr<SingleError>& detail);
};

/// What the configuration service said went wrong, or why its answer could not be used: what a failed fetch holds.
class ConfigurationApiException : public std::runtime_error {
 public:
  explicit ConfigurationApiException(const std::string& message) : std::runtime_error(message) {}
  ConfigurationApiException(const std::string& message, std::exception_ptr innerException)
      : std::runtime_error(message), innerException(std::move(innerException)) {}

  /// Throws Base::JsonError for a body that is not such an error.
  [[nodiscard]] static ConfigurationApiException FromJsonString(const std::string& responseBody);

  /// The error in the body; or, when there is none to read, one that says so and keeps the transport's message and
  /// status ("ProtocolError (404)") as the Description of a ResourceInfo.
  [[nodiscard]] static ConfigurationApiException FromPlatformNetworkResponse(const RawNetworkResponse& response);

  StatusCode Code = StatusCode::Ok;
  std::vector<std::shared_ptr<SingleError>> Details;
  std::string ServiceName = "Configuration";

  [[nodiscard]] const std::exception_ptr& InnerException() const { return innerException; }
  [[nodiscard]] std::string ToString() const;

 private:
  std::exception_ptr innerException;
};

}  // namespace Corvana::Platform::Configuration

template <>
struct Base::JsonCodec<std::shared_ptr<Corvana::Platform::Configuration::SingleError>>
    : Corvana::Platform::Configuration::ErrorDetailsConverter {};
