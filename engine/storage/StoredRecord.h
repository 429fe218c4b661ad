#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "base/Files.h"
#include "base/Json.h"
#include "base/JsonMapping.h"
#include "engine/storage/StoredSettings.h"

namespace Engine {

/// The one way to keep a record under a key of the stored settings, as JSON. Its read says which of the ways of
/// Base::Found it had: nothing under the key (or an empty text); the record; left alone, while the stored settings
/// themselves can't be read and keep nothing; or damaged (what Base::DecodeStored calls damage), and then kept as
/// "<key>.damaged", "<key>.damaged.2" and on (see Base::CopyName), which frees the key. Any thread may use it.
class StoredRecord {
 public:
  explicit StoredRecord(std::string_view key) : key(key) {}

  [[nodiscard]] const std::string& Key() const { return key; }

  /// The T whose JSON the key holds.
  template <class T>
  [[nodiscard]] Base::Reading<T> Read() const {
    return ReadWith([](const std::string& text) { return std::optional(Base::FromJsonText<T>(text)); });
  }

  /// What `decode` makes of the text, a std::optional, for a record that reads itself; it throws as Base::DecodeStored
  /// says.
  template <class Decoder>
  [[nodiscard]] auto ReadWith(Decoder decode) const
      -> Base::Reading<typename std::invoke_result_t<Decoder, const std::string&>::value_type> {
    using Value = typename std::invoke_result_t<Decoder, const std::string&>::value_type;
    const auto text = Text();
    if (!text.Value) return text.template Without<Value>();
    auto reading = Base::DecodeStored(*text.Value, std::move(decode));
    if (reading.Outcome == Base::Found::SetAside) SetAside(*text.Value, reading.Why);
    return reading;
  }

  /// Throws Base::JsonError, and keeps what was there, for a record whose JSON would not read back.
  template <class T>
  void Write(const T& record) const {
    WriteText(Base::ToJsonText(record));
  }

  /// The same, for a record that writes itself.
  void WriteText(std::string text) const;

 private:
  [[nodiscard]] Base::Reading<std::string> Text() const;
  void SetAside(const std::string& text, std::string_view reason) const;

  std::string key;
};

}  // namespace Engine
