#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "API/Core/Result.h"
#include "API/Core/StatusException.h"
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
  std::optional<std::string> ApiUrl{};

  // Both are settings.
  [[nodiscard]] static std::string KProductionUrl();
  [[nodiscard]] static std::string KStagingUrl();
};

/// Why an evaluation failed.
class AudienceException : public StatusException<AudienceException> {
 public:
  using StatusException::StatusException;

  [[nodiscard]] static AudienceException Unknown(const std::string& message, std::int32_t statusCode,
                                                 std::exception_ptr inner = nullptr);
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
