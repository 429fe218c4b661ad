#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "API/Metagame/MetagameErrors.h"

namespace Corvana::Platform::Metagame::Utils {

/// Equal maps hold the same keys with equal values, in any order.
struct DictionaryComparer {
  [[nodiscard]] static bool Equals(const std::optional<MetagameMetadata>& dict1,
                                   const std::optional<MetagameMetadata>& dict2);
  /// Consistent with Equals: it does not depend on the order of the entries.
  [[nodiscard]] static std::size_t GetHashCode(const std::optional<MetagameMetadata>& dict);
};

}  // namespace Corvana::Platform::Metagame::Utils

namespace Corvana::Platform::Metagame {

class MetagameError final : public IMetagameError {
 public:
  MetagameError(std::string code, std::string message, std::optional<MetagameMetadata> metadata)
      : code(std::move(code)), message(std::move(message)), metadata(std::move(metadata)) {}

  [[nodiscard]] std::string Code() const override { return code; }
  [[nodiscard]] std::string Message() const override { return message; }
  [[nodiscard]] const std::optional<MetagameMetadata>& Metadata() const override { return metadata; }
  void SetCode(std::string value) { code = std::move(value); }
  void SetMessage(std::string value) { message = std::move(value); }
  void SetMetadata(std::optional<MetagameMetadata> value) { metadata = std::move(value); }

  /// "code: message".
  [[nodiscard]] std::string ToString() const { return code + ": " + message; }
  [[nodiscard]] std::size_t GetHashCode() const;

  bool operator==(const MetagameError& other) const {
    return code == other.code && message == other.message &&
           Utils::DictionaryComparer::Equals(metadata, other.metadata);
  }

 private:
  std::string code;
  std::string message;
  std::optional<MetagameMetadata> metadata;
};

/// What a request is answered with once the native client is gone.
[[nodiscard]] const MetagameErrorPtr& ExitedError();

}  // namespace Corvana::Platform::Metagame

template <>
struct std::hash<Corvana::Platform::Metagame::MetagameError> {
  std::size_t operator()(const Corvana::Platform::Metagame::MetagameError& error) const noexcept {
    return error.GetHashCode();
  }
};
