#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

// JSON documents, and the cursors through which base/JsonMapping.h reads and writes them. The cursors keep the JSON
// library's large header out of every file that only maps records.
namespace Base {

using Json = nlohmann::ordered_json;

/// Text that is not JSON, or JSON of the wrong shape. The message says where, and never quotes a value.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Throws JsonError, also for nesting so deep that walking it could exhaust the stack.
[[nodiscard]] Json ParseJson(std::string_view text);

/// Throws JsonError for a text that ParseJson would refuse for its nesting alone, so that what is stored is refused
/// when it is written rather than found damaged at every later start.
void CheckReadsBack(std::string_view text);

/// Compact text. Bytes that are not UTF-8 become replacement characters.
[[nodiscard]] std::string JsonText(const Json& json);

/// How a record's keys are spelled on the wire. SnakeCase keeps a run of capitals together ("PictureURL" gives
/// "picture_url"); SnakeCaseEachCapital gives every capital after the first character its own underscore
/// ("picture_u_r_l").
enum class JsonNaming { AsDeclared, SnakeCase, SnakeCaseEachCapital };

[[nodiscard]] std::string ToSnakeCaseEachCapital(std::string_view name);

[[nodiscard]] std::string ApplyNaming(JsonNaming naming, std::string_view key);

struct JsonOptions {
  JsonNaming Naming = JsonNaming::AsDeclared;
  /// Leaves a record's absent members out, instead of writing null.
  bool OmitAbsent = false;
  /// Told of each value that a key's rule refuses (base/JsonMapping.h); without it, each is a warning. The caller's,
  /// which outlives the read.
  const std::function<void(std::string_view line)>* Refused = nullptr;
};

/// A JsonOptions::Refused that tells nobody, for a read that only checks.
inline const std::function<void(std::string_view line)> IgnoreRefusals = [](std::string_view /*line*/) {};

/// A value being read. A number is also taken from its text, and a text from a number or a boolean; any other
/// mismatch throws JsonError.
class JsonReader {
 public:
  explicit JsonReader(const Json& value, JsonOptions options = {}) : value(value), options(options) {}

  /// Parses the text and hands the document to the visitor.
  static void Parse(std::string_view text, JsonOptions options, const std::function<void(const JsonReader&)>& visit);

  [[nodiscard]] const Json& Value() const { return value; }
  [[nodiscard]] JsonOptions Options() const { return options; }
  [[nodiscard]] bool IsNull() const;
  [[nodiscard]] bool IsText() const;

  [[nodiscard]] bool Bool() const;
  [[nodiscard]] std::int64_t Signed(std::int64_t lowest, std::int64_t highest) const;
  [[nodiscard]] std::uint64_t Unsigned(std::uint64_t highest) const;
  [[nodiscard]] double Real(double largest) const;
  [[nodiscard]] std::string Text() const;

  void ForEachElement(const std::function<void(const JsonReader&)>& visit) const;
  void ForEachMember(const std::function<void(std::string_view key, const JsonReader&)>& visit) const;

  /// Throws the JsonError that names this place and what should have stood there.
  [[noreturn]] void Reject(std::string_view expected) const;

 private:
  JsonReader(const Json& value, const JsonReader& parent, std::string_view key, std::size_t index)
      : value(value), options(parent.options), parent(&parent), key(key), index(index) {}

  [[nodiscard]] std::string Path() const;

  const Json& value;
  JsonOptions options;
  const JsonReader* parent = nullptr;
  std::string_view key;
  std::size_t index = 0;
};

/// A value being written; it is null until then. The writer of an element or member is good until the next is added.
class JsonWriter {
 public:
  explicit JsonWriter(Json& value, JsonOptions options = {}) : value(value), options(options) {}

  /// The text of the document that the visitor writes.
  [[nodiscard]] static std::string Compose(JsonOptions options, const std::function<void(const JsonWriter&)>& visit);

  [[nodiscard]] Json& Value() const { return value; }
  [[nodiscard]] JsonOptions Options() const { return options; }

  void Bool(bool flag) const;
  void Signed(std::int64_t number) const;
  void Unsigned(std::uint64_t number) const;
  void Real(double number) const;
  /// With the fewest digits that read back as the same float: 0.1, not 0.10000000149011612.
  void Real(float number) const;
  void Text(std::string_view text) const;

  void BeginArray() const;
  [[nodiscard]] JsonWriter AddElement() const;
  void BeginObject() const;
  [[nodiscard]] JsonWriter AddMember(std::string_view key) const;

 private:
  Json& value;
  JsonOptions options;
};

}  // namespace Base
