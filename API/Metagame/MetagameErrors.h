#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "base/JsonValue.h"
#include "base/OrderedMap.h"

namespace Corvana::Platform::Metagame {

using MetagameMetadata = Base::OrderedMap<Base::JsonValue>;

/// The game server's error record, or the client's own.
class IMetagameError {
 public:
  virtual ~IMetagameError() = default;

  [[nodiscard]] virtual std::string Code() const = 0;
  [[nodiscard]] virtual std::string Message() const = 0;
  /// Absent is not the same as empty.
  [[nodiscard]] virtual const std::optional<MetagameMetadata>& Metadata() const = 0;
};

using MetagameErrorPtr = std::shared_ptr<const IMetagameError>;

/// A connection that failed or ended. Its message is what() .
class MetagameConnectionError : public std::runtime_error {
 public:
  MetagameConnectionError(std::string error, const std::string& message)
      : std::runtime_error(message), code(std::move(error)) {}

  [[nodiscard]] const std::string& Code() const { return code; }
  [[nodiscard]] std::string ToString() const {
    return "MetagameConnectionError: Code=" + code + ", Exception=" + what();
  }

 private:
  std::string code;
};

/// A server error, carried in a Result or to an application's error policy. Its message is the error's.
class MetagameServerError : public std::runtime_error {
 public:
  explicit MetagameServerError(const IMetagameError& error)
      : std::runtime_error(error.Message()), code(error.Code()), metadata(error.Metadata()) {}

  [[nodiscard]] const std::string& Code() const { return code; }
  [[nodiscard]] const std::optional<MetagameMetadata>& Metadata() const { return metadata; }
  [[nodiscard]] std::string ToString() const;

 private:
  std::string code;
  std::optional<MetagameMetadata> metadata;
};

inline std::string MetagameServerError::ToString() const {
  std::string entries;
  if (metadata) {
    for (const auto& [key, value] : *metadata) {
      entries += (entries.empty() ? "" : ", ") + key + ": " + value.ToString();
    }
  }
  return "MetagameServerError: Code=" + code + ", Metadata={" + entries + "}, Exception=" + what();
}

}  // namespace Corvana::Platform::Metagame
