#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/JsonMapping.h"
#include "base/OrderedMap.h"

namespace google::protobuf {
class Message;
}  // namespace google::protobuf

// What the real-time connection shares with the managed side of the native client.
namespace Quenza {

enum class QuenzaNetWorkState : std::int32_t {
  Closed = 0,
  Connecting = 1,
  FailToConnect = 2,
  Connected = 3,
  Disconnected = 4,
  Timeout = 5,
  Error = 6,
  Kicked = 7
};

constexpr auto NamesOf(QuenzaNetWorkState) {
  using enum QuenzaNetWorkState;
  return Base::EnumNames<QuenzaNetWorkState>({{Closed, "Closed"},
                                              {Connecting, "Connecting"},
                                              {FailToConnect, "FailToConnect"},
                                              {Connected, "Connected"},
                                              {Disconnected, "Disconnected"},
                                              {Timeout, "Timeout"},
                                              {Error, "Error"},
                                              {Kicked, "Kicked"}});
}

/// The native client's own state.
enum class QuenzaClientState : std::int32_t {
  Inited = 0,
  Connecting = 1,
  Connected = 2,
  Disconnecting = 3,
  Unknown = 4
};

enum class SerializationFormat : std::int32_t { Json = 0, Protobuf = 1 };

/// A failed request: the server's error, or the client's own ("QZN-LIB-INT").
struct QuenzaError {
  std::string Code{};
  std::string Msg{};
  std::optional<Base::OrderedMap<std::string>> Metadata{};
};

/// Why a connection failed or ended.
struct NetworkError {
  std::string Error{};
  std::string Description{};
};

template <class T>
concept ProtobufMessage = std::derived_from<T, google::protobuf::Message>;

/// A request's parameters on their way to the wire: a Protocol Buffers message, or anything that base/JsonMapping.h
/// writes.
class Encodable {
 public:
  template <class T>
  static Encodable Of(T value) {
    Encodable encodable;
    const auto held = std::make_shared<const T>(std::move(value));
    encodable.held = held;
    if constexpr (ProtobufMessage<T>) {
      encodable.message = held.get();
    } else {
      encodable.writeJson = [held](Base::JsonOptions options) { return Base::ToJsonText(*held, options); };
    }
    return encodable;
  }

  /// Null unless the value is a message.
  [[nodiscard]] const google::protobuf::Message* Message() const { return message; }
  /// Of a value that is no message. May throw.
  [[nodiscard]] std::string JsonText(Base::JsonOptions options) const { return writeJson(options); }

 private:
  std::shared_ptr<const void> held;
  const google::protobuf::Message* message = nullptr;
  std::function<std::string(Base::JsonOptions)> writeJson;
};

/// Where an answer or a push is decoded to.
class Decodable {
 public:
  template <class T>
  static Decodable Into(T& value) {
    Decodable decodable;
    if constexpr (ProtobufMessage<T>) {
      decodable.message = &value;
    } else {
      decodable.readJson = [&value](std::string_view text, Base::JsonOptions options) {
        value = Base::FromJsonText<T>(text, options);
      };
    }
    return decodable;
  }

  [[nodiscard]] google::protobuf::Message* Message() const { return message; }
  /// Into a value that is no message. Throws Base::JsonError.
  void ReadJson(std::string_view text, Base::JsonOptions options) const { readJson(text, options); }

 private:
  google::protobuf::Message* message = nullptr;
  std::function<void(std::string_view, Base::JsonOptions)> readJson;
};

class IQuenzaSerializer {
 public:
  virtual ~IQuenzaSerializer() = default;

  /// Throws when the value can't be written.
  [[nodiscard]] virtual std::vector<std::uint8_t> Encode(const Encodable& value) const = 0;
  /// Throws when the bytes are not a T.
  virtual void DecodeInto(std::span<const std::uint8_t> buffer, const Decodable& target) const = 0;

  template <class T>
  [[nodiscard]] T Decode(std::span<const std::uint8_t> buffer) const {
    T value{};
    DecodeInto(buffer, Decodable::Into(value));
    return value;
  }
};

class ISerializerFactory {
 public:
  virtual ~ISerializerFactory() = default;

  [[nodiscard]] virtual std::shared_ptr<IQuenzaSerializer> CreateJsonSerializer() const = 0;
  [[nodiscard]] virtual std::shared_ptr<IQuenzaSerializer> CreateProtobufSerializer(
      SerializationFormat format) const = 0;
};

/// Decides on which thread the native client's callbacks go on.
class IQuenzaQueueDispatcher {
 public:
  virtual ~IQuenzaQueueDispatcher() = default;

  virtual void Dispatch(std::function<void()> action) = 0;
};

}  // namespace Quenza
