#pragma once

#include <memory>

#include "API/Metagame/Quenza.h"
#include "base/Json.h"

namespace Quenza {

/// UTF-8 JSON text, written and read with the settings. A message is written in its JSON mapping.
class JsonSerializer final : public IQuenzaSerializer {
 public:
  explicit JsonSerializer(Base::JsonOptions settings) : settings(settings) {}

  [[nodiscard]] std::vector<std::uint8_t> Encode(const Encodable& value) const override;
  void DecodeInto(std::span<const std::uint8_t> buffer, const Decodable& target) const override;

 private:
  Base::JsonOptions settings;
};

/// A message in the format that the connection announced: its wire format, or its JSON mapping with the fields of
/// default value written.
class ProtobufSerializer final : public IQuenzaSerializer {
 public:
  explicit ProtobufSerializer(SerializationFormat format) : format(format) {}

  [[nodiscard]] std::vector<std::uint8_t> Encode(const Encodable& value) const override;
  void DecodeInto(std::span<const std::uint8_t> buffer, const Decodable& target) const override;

  /// A server's error answer. Throws when the payload is not one.
  [[nodiscard]] static QuenzaError DecodeError(SerializationFormat format, std::span<const std::uint8_t> payload);

 private:
  SerializationFormat format;
};

class SerializerFactory final : public ISerializerFactory {
 public:
  explicit SerializerFactory(Base::JsonOptions settings = {}) : settings(settings) {}

  [[nodiscard]] std::shared_ptr<IQuenzaSerializer> CreateJsonSerializer() const override {
    return std::make_shared<JsonSerializer>(settings);
  }
  [[nodiscard]] std::shared_ptr<IQuenzaSerializer> CreateProtobufSerializer(SerializationFormat format) const override {
    return std::make_shared<ProtobufSerializer>(format);
  }

 private:
  Base::JsonOptions settings;
};

}  // namespace Quenza
