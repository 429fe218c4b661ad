#pragma once

#include <concepts>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "base/Enum.h"
#include "base/Json.h"
#include "base/Text.h"

// Maps C++ values to JSON and back. A record says its keys once:
//
//   struct Greeting {
//     std::string PlayerId;
//     std::optional<std::string> Text;
//
//     static constexpr auto Fields = std::tuple{Key{"player_id", &Greeting::PlayerId}, Key{"text", &Greeting::Text}};
//   };
//
// Writing keeps that order and writes what is absent as null. Reading matches a key exactly or, failing that, in any
// letter case; it ignores unknown keys and leaves members without a key as they are. A null empties an optional or a
// text, leaves a list, map or record alone, and is refused for a number. Any other type specialises JsonCodec.
//
// A key may also put a rule on a value from outside, such as Key{"price", &Offer::Price, NotNegative{}}. A value that
// breaks it, or that can't be read as its type at all, is refused with a warning that names its place, and the rest of
// the document still serves.
namespace Base {

class DateTime;

/// What a value refused by its key's rule costs.
enum class Refusal {
  /// The member keeps what it held.
  KeepsTheMember,
  /// The record is left out of the list that holds it. Outside a list, the whole document fails.
  LeavesOutTheRecord,
  /// The member, an optional, is left empty for its reader to fill, unlike one that the document leaves out.
  EmptiesTheMember,
};

/// A key without a rule: a value that can't be read fails the whole document.
struct AnyValue {};

/// A number that is more than zero.
struct Positive {
  static constexpr std::string_view Expected = "a number from 1 up";

  Refusal Refuses = Refusal::KeepsTheMember;
  /// A record that lacks the key (or misspells it) is refused as one whose value breaks the rule, as its default would.
  bool IsRequired = false;

  template <class T>
  [[nodiscard]] constexpr bool operator()(const T& value) const {
    return value > 0;
  }
};

/// A number, or each number of a list, that is zero or more.
struct NotNegative {
  static constexpr std::string_view Expected = "a number from 0 up";

  Refusal Refuses = Refusal::KeepsTheMember;

  template <class T>
  [[nodiscard]] constexpr bool operator()(const T& value) const {
    if constexpr (requires { value.begin(); }) {
      for (const auto& element : value) {
        if (element < 0) return false;
      }
      return true;
    } else {
      return value >= 0;
    }
  }
};

template <class Record, class Value, class Rule = AnyValue>
struct Key {
  /// Only an optional can be emptied: a rule that says so of any other member doesn't compile.
  consteval Key(std::string_view name, Value Record::* member, Rule accepts = {})
      : Name(name), Member(member), Accepts(accepts) {
    if constexpr (requires { accepts.Refuses; } && !requires(Value& value) { value.reset(); }) {
      if (accepts.Refuses == Refusal::EmptiesTheMember) throw "Refusal::EmptiesTheMember needs an optional member.";
    }
  }

  std::string_view Name;
  Value Record::* Member;
  Rule Accepts{};
};

template <class Record, class Value>
Key(std::string_view, Value Record::*) -> Key<Record, Value>;
template <class Record, class Value, class Rule>
Key(std::string_view, Value Record::*, Rule) -> Key<Record, Value, Rule>;

/// A value that its key's rule refused, and with it the record that held it.
class RefusedRecord : public JsonError {
 public:
  using JsonError::JsonError;
};

/// Tells of a refusal: through the options, or else as a warning.
void ReportRefusal(const JsonOptions& options, std::string_view reason, std::string_view outcome);

template <class T>
struct JsonCodec;

template <class T>
void ReadJson(const JsonReader& reader, T& value) {
  JsonCodec<T>::Read(reader, value);
}

template <class T>
void WriteJson(const JsonWriter& writer, const T& value) {
  JsonCodec<T>::Write(writer, value);
}

/// Throws JsonError. A document that may be null is read as a std::optional<T>.
template <class T>
[[nodiscard]] T FromJson(const JsonReader& document) {
  T value{};
  if (document.IsNull() && !std::same_as<T, Json> && !requires { value.has_value(); }) document.Reject("a value");
  ReadJson(document, value);
  return value;
}

template <class T>
[[nodiscard]] T FromJsonText(std::string_view text, JsonOptions options = {}) {
  T value{};
  JsonReader::Parse(text, options, [&value](const JsonReader& document) { value = FromJson<T>(document); });
  return value;
}

/// Reads over an existing value: records and maps take the keys found, and lists are replaced. When it throws
/// JsonError, the value is as it was.
template <class T>
void PopulateFromJsonText(std::string_view text, T& value, JsonOptions options = {}) {
  T populated = value;
  JsonReader::Parse(text, options, [&populated](const JsonReader& document) { ReadJson(document, populated); });
  value = std::move(populated);
}

template <class T>
[[nodiscard]] std::string ToJsonText(const T& value, JsonOptions options = {}) {
  return JsonWriter::Compose(options, [&value](const JsonWriter& document) { WriteJson(document, value); });
}

template <>
struct JsonCodec<bool> {
  static void Read(const JsonReader& reader, bool& value) { value = reader.Bool(); }
  static void Write(const JsonWriter& writer, bool value) { writer.Bool(value); }
};

template <std::signed_integral T>
struct JsonCodec<T> {
  static void Read(const JsonReader& reader, T& value) {
    value = static_cast<T>(reader.Signed(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
  }
  static void Write(const JsonWriter& writer, T value) { writer.Signed(value); }
};

template <std::unsigned_integral T>
struct JsonCodec<T> {
  static void Read(const JsonReader& reader, T& value) {
    value = static_cast<T>(reader.Unsigned(std::numeric_limits<T>::max()));
  }
  static void Write(const JsonWriter& writer, T value) { writer.Unsigned(value); }
};

template <std::floating_point T>
struct JsonCodec<T> {
  static void Read(const JsonReader& reader, T& value) {
    value = static_cast<T>(reader.Real(std::numeric_limits<T>::max()));
  }
  static void Write(const JsonWriter& writer, T value) { writer.Real(value); }
};

template <>
struct JsonCodec<std::string> {
  static void Read(const JsonReader& reader, std::string& value) { value = reader.IsNull() ? "" : reader.Text(); }
  static void Write(const JsonWriter& writer, const std::string& value) { writer.Text(value); }
};

/// Any JSON value, as it stands.
template <>
struct JsonCodec<Json> {
  static void Read(const JsonReader& reader, Json& value);
  static void Write(const JsonWriter& writer, const Json& value);
};

/// ISO 8601 text.
template <>
struct JsonCodec<DateTime> {
  static void Read(const JsonReader& reader, DateTime& value);
  static void Write(const JsonWriter& writer, const DateTime& value);
};

/// Written as its number; read from any number, or from its name when it has names.
template <class T>
  requires std::is_enum_v<T>
struct JsonCodec<T> {
  using Number = std::underlying_type_t<T>;

  static void Read(const JsonReader& reader, T& value) {
    if constexpr (NamedEnum<T>) {
      if (const auto named = reader.IsText() ? ParseEnum<T>(reader.Text()) : std::nullopt) {
        value = *named;
        return;
      }
    }
    value = static_cast<T>(FromJson<Number>(reader));
  }
  static void Write(const JsonWriter& writer, T value) { WriteJson(writer, static_cast<Number>(value)); }
};

template <class T>
struct JsonCodec<std::optional<T>> {
  static void Read(const JsonReader& reader, std::optional<T>& value) {
    if (reader.IsNull()) {
      value.reset();
    } else {
      ReadJson(reader, value ? *value : value.emplace());
    }
  }
  static void Write(const JsonWriter& writer, const std::optional<T>& value) {
    if (value) WriteJson(writer, *value);
  }
};

template <class T>
struct JsonCodec<std::vector<T>> {
  static void Read(const JsonReader& reader, std::vector<T>& value) {
    if (reader.IsNull()) return;
    value.clear();
    reader.ForEachElement([&value](const JsonReader& element) {
      T item{};
      try {
        ReadJson(element, item);
      } catch (const RefusedRecord& refusal) {
        return ReportRefusal(element.Options(), refusal.what(), "its entry is left out");
      }
      value.push_back(std::move(item));
    });
  }
  static void Write(const JsonWriter& writer, const std::vector<T>& value) {
    writer.BeginArray();
    for (const T& element : value) WriteJson(writer.AddElement(), element);
  }
};

/// A map with text keys, written in its own order.
template <class T>
  requires std::same_as<typename T::key_type, std::string> && requires { typename T::mapped_type; }
struct JsonCodec<T> {
  static void Read(const JsonReader& reader, T& value) {
    if (reader.IsNull()) return;
    reader.ForEachMember([&value](std::string_view key, const JsonReader& member) {
      ReadJson(member, value[std::string(key)] = typename T::mapped_type{});
    });
  }
  static void Write(const JsonWriter& writer, const T& value) {
    writer.BeginObject();
    for (const auto& [key, member] : value) WriteJson(writer.AddMember(key), member);
  }
};

/// A map with integer keys, written in its own order under each key's decimal text.
template <class T>
  requires std::integral<typename T::key_type> && requires { typename T::mapped_type; }
struct JsonCodec<T> {
  static void Read(const JsonReader& reader, T& value) {
    if (reader.IsNull()) return;
    reader.ForEachMember([&value](std::string_view key, const JsonReader& member) {
      const auto number = ParseNumber<typename T::key_type>(key);
      if (!number) member.Reject("a member named by a whole number");
      ReadJson(member, value[*number] = typename T::mapped_type{});
    });
  }
  static void Write(const JsonWriter& writer, const T& value) {
    writer.BeginObject();
    for (const auto& [key, member] : value) WriteJson(writer.AddMember(std::to_string(key)), member);
  }
};

/// The codec of a record, given its tuple of keys. A type that can't hold `Fields` derives its JsonCodec from this.
template <class T, const auto& Fields>
struct JsonRecordCodec {
  static void Read(const JsonReader& reader, T& record) {
    if (reader.IsNull()) return;
    reader.ForEachMember([&record](std::string_view key, const JsonReader& member) {
      if (!ReadMember(key, member, record, std::equal_to())) ReadMember(key, member, record, EqualsIgnoringCase);
    });
    std::apply([&reader](const auto&... field) { (RequirePresent(reader, field), ...); }, Fields);
  }

  static void Write(const JsonWriter& writer, const T& record) {
    writer.BeginObject();
    std::apply([&](const auto&... field) { (WriteMember(writer, field.Name, record.*field.Member), ...); }, Fields);
  }

 private:
  static bool ReadMember(std::string_view key, const JsonReader& member, T& record, const auto& matches) {
    [[maybe_unused]] const auto read = [&](const auto& field) {
      if (!matches(key, ApplyNaming(member.Options().Naming, field.Name))) return false;
      if constexpr (std::same_as<std::remove_cvref_t<decltype(field.Accepts)>, AnyValue>) {
        ReadJson(member, record.*field.Member);
      } else {
        ReadUnderRule(member, record.*field.Member, field.Accepts);
      }
      return true;
    };
    return std::apply([&](const auto&... field) { return (read(field) || ...); }, Fields);
  }

  static void RequirePresent(const JsonReader& reader, const auto& field) {
    if constexpr (requires { field.Accepts.IsRequired; }) {
      if (!field.Accepts.IsRequired) return;
      const std::string name = ApplyNaming(reader.Options().Naming, field.Name);
      bool isPresent = false;
      reader.ForEachMember([&](std::string_view key, const JsonReader& /*member*/) {
        isPresent = isPresent || EqualsIgnoringCase(key, name);
      });
      if (isPresent) return;
      try {
        reader.Reject(std::string(field.Accepts.Expected) + " in the member \"" + name + "\"");
      } catch (const JsonError& error) {
        if (field.Accepts.Refuses == Refusal::LeavesOutTheRecord) throw RefusedRecord(error.what());
        ReportRefusal(reader.Options(), error.what(), "it is left as it was");
      }
    }
  }

  template <class Value, class Rule>
  static void ReadUnderRule(const JsonReader& reader, Value& member, const Rule& rule) {
    Value value = member;
    try {
      ReadJson(reader, value);
      if (!rule(value)) reader.Reject(Rule::Expected);
    } catch (const JsonError& error) {
      if (rule.Refuses == Refusal::LeavesOutTheRecord) throw RefusedRecord(error.what());
      if constexpr (requires { member.reset(); }) {
        if (rule.Refuses == Refusal::EmptiesTheMember) {
          member.reset();
          return ReportRefusal(reader.Options(), error.what(), "it is left unset");
        }
      }
      return ReportRefusal(reader.Options(), error.what(), "it is left as it was");
    }
    member = std::move(value);
  }

  template <class Value>
  static void WriteMember(const JsonWriter& writer, std::string_view name, const Value& value) {
    if constexpr (requires { value.has_value(); }) {
      if (writer.Options().OmitAbsent && !value.has_value()) return;
    }
    WriteJson(writer.AddMember(ApplyNaming(writer.Options().Naming, name)), value);
  }
};

template <class T>
  requires requires { T::Fields; }
struct JsonCodec<T> : JsonRecordCodec<T, T::Fields> {};

}  // namespace Base
