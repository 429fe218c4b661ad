#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "API/Core/Result.h"
#include "base/JsonMapping.h"
#include "base/JsonValue.h"
#include "base/OrderedMap.h"
#include "engine/tasks/Task.h"

namespace Corvana::Platform::Audience {

/// A segment that the player belongs to.
struct Audience {
  std::int64_t Id = 0;
  bool IsDefault = false;

  static constexpr auto Fields =
      std::tuple{Base::Key{"id", &Audience::Id}, Base::Key{"is_default", &Audience::IsDefault}};

  bool operator==(const Audience&) const = default;
};

struct AudienceOptions {
  /// In place of the environment's default, which is KProductionUrl() in production and KStagingUrl() elsewhere.
  std::optional<std::string> ApiUrl;

  // Both are settings.
  [[nodiscard]] static std::string KProductionUrl();
  [[nodiscard]] static std::string KStagingUrl();
};

/// Why an evaluation failed.
class AudienceException : public std::runtime_error {
 public:
  AudienceException(const std::string& message, std::int32_t statusCode, std::exception_ptr innerException = nullptr)
      : std::runtime_error(message), statusCode(statusCode), innerException(std::move(innerException)) {}

  [[nodiscard]] static AudienceException BadRequest(std::exception_ptr inner = nullptr);
  [[nodiscard]] static AudienceException Unauthorized(std::exception_ptr inner = nullptr);
  [[nodiscard]] static AudienceException NotFound(std::exception_ptr inner = nullptr);
  [[nodiscard]] static AudienceException InternalServerError(std::exception_ptr inner = nullptr);
  [[nodiscard]] static AudienceException Unknown(const std::string& message, std::int32_t statusCode,
                                                 std::exception_ptr inner = nullptr);

  /// The HTTP status, or the SDK's own code for a request that got no answer.
  [[nodiscard]] std::int32_t StatusCode() const { return statusCode; }
  /// Why the answer's body did not decode, if it didn't.
  [[nodiscard]] const std::exception_ptr& InnerException() const { return innerException; }

 private:
  std::int32_t statusCode;
  std::exception_ptr innerException;
};

using Attributes = Base::OrderedMap<Base::JsonValue>;

/// Which segments the player is in, evaluated anew by every fetch. Main thread only.
class IAudiences {
 public:
  virtual ~IAudiences() = default;

  /// Fails with an AudienceException.
  [[nodiscard]] virtual Engine::Task<Result<std::vector<Audience>>> Fetch(
      std::optional<Attributes> attributes = std::nullopt) = 0;
};

}  // namespace Corvana::Platform::Audience
