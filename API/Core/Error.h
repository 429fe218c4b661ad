#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "base/JsonValue.h"
#include "base/OrderedMap.h"

namespace Corvana::Platform {

/// The failure of an operation that answers through callbacks.
struct Error {
  using MetadataMap = Base::OrderedMap<Base::JsonValue>;

  /// The name of an error type, or a status code as text.
  std::string Code{};
  std::string Message{};
  /// Of an HTTP failure: "statusCode", "response" and "deserializationException".
  MetadataMap Metadata{};

  [[nodiscard]] Error WithMetadata(MetadataMap metadata) const { return {Code, Message, std::move(metadata)}; }
  [[nodiscard]] std::string ToString() const;

  /// The metadata is not compared.
  bool operator==(const Error& other) const { return Code == other.Code && Message == other.Message; }
};

}  // namespace Corvana::Platform

template <>
struct std::hash<Corvana::Platform::Error> {
  std::size_t operator()(const Corvana::Platform::Error& error) const noexcept {
    return (std::hash<std::string>()(error.Code) * 397) ^ std::hash<std::string>()(error.Message);
  }
};
