/*
 * Parses JSON text into a tree that readers walk, and builds through writers a tree that ends as
 * text. Text passes a depth check before the parser sees it; a reader then goes to a callback,
 * which descends into elements and members through further callbacks. Readers convert leniently,
 * taking a quoted number for a number, and a mismatch throws JsonError with the value's place,
 * found by climbing from reader to parent. Writers of one document share its tree, each filling
 * its own spot.
 */
#include "base/Json.h"

#include <cmath>
#include <optional>
#include <utility>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "base/Text.h"

namespace Base {
namespace {

constexpr int MaxDepth = 128;
// A member's name comes from the document, so an error quotes it escaped and short: a path of the deepest document
// stays readable.
constexpr std::size_t LargestKeyShown = 40;

// Counts open brackets without parsing: 128 open at once pass, the 129th ends the loop. Mismatched
// brackets go unnoticed here and are left to the parser.
bool NestsTooDeeply(std::string_view text) {
  int depth = 0;
  bool inText = false;
  for (std::size_t i = 0; i < text.size() && depth <= MaxDepth; ++i) {
    const char letter = text[i];
    if (letter == '"') {
      inText = !inText;
    } else if (inText) {
      // Skips the escaped character, so that \" doesn't end the text and brackets after it stay
      // uncounted.
      if (letter == '\\') ++i;
    } else if (letter == '[' || letter == '{') {
      ++depth;
    } else if (letter == ']' || letter == '}') {
      --depth;
    }
  }
  return depth > MaxDepth;
}

template <class Integer>
std::optional<Integer> IntegerOf(const Json& value) {
  // std::in_range compares by value across signs, so -1 asked for as unsigned gives nothing
  // instead of wrapping to a huge number.
  const auto narrow = [](auto number) {
    return std::in_range<Integer>(number) ? std::optional(static_cast<Integer>(number)) : std::nullopt;
  };
  // Comes first because is_number_integer also holds for unsigned numbers, and those above the
  // signed maximum would wrap if read as signed.
  if (value.is_number_unsigned()) return narrow(value.get<std::uint64_t>());
  if (value.is_number_integer()) return narrow(value.get<std::int64_t>());
  if (value.is_string()) return ParseNumber<Integer>(value.get_ref<const std::string&>());
  if (value.is_number_float()) {
    // Above 2^53 doubles lie at least 2 apart, so one may stand for a neighbour of the integer
    // that was written. The bound also keeps the cast defined and refuses infinity. 1e3 gives
    // 1000; 1.5 gives nothing.
    constexpr double LargestExact = 0x1p53;
    const auto number = value.get<double>();
    if (number == std::trunc(number) && std::abs(number) <= LargestExact) {
      return narrow(static_cast<std::int64_t>(number));
    }
  }
  return std::nullopt;
}

bool IsUpper(char letter) { return letter >= 'A' && letter <= 'Z'; }
bool IsLower(char letter) { return letter >= 'a' && letter <= 'z'; }

/// A run of capitals is one word: "PictureURLHash" gives "picture_url_hash".
std::string ToSnakeCase(std::string_view name) {
  std::string words;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const bool followsWord = i > 0 && name[i - 1] != '_';
    // A capital begins a word after anything but a capital, or as the last of a run before a small
    // letter. So "userID" gives "user_id", but "userIDs" gives "user_i_ds".
    const bool beginsWord =
        followsWord && IsUpper(name[i]) && (!IsUpper(name[i - 1]) || (i + 1 < name.size() && IsLower(name[i + 1])));
    if (beginsWord) words += '_';
    words += name[i];
  }
  return ToLower(words);
}

}  // namespace

// Looks at depth alone: malformed text passes.
void CheckReadsBack(std::string_view text) {
  if (NestsTooDeeply(text)) throw JsonError(fmt::format("JSON nested more than {} levels deep", MaxDepth));
}

Json ParseJson(std::string_view text) {
  CheckReadsBack(text);
  // The library's messages quote the text, which may hold a secret.
  try {
    return Json::parse(text);
  } catch (const Json::parse_error& error) {
    throw JsonError(fmt::format("invalid JSON at byte {}", error.byte));
  } catch (const Json::out_of_range&) {
    // A number such as 1e999, too large for a double, arrives as this exception and not as a
    // parse_error.
    throw JsonError("invalid JSON: a number is too large");
  }
}

// Compact, on one line. Invalid UTF-8 is written as the replacement character, where the library's
// default would throw.
std::string JsonText(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

// Breaks a run of capitals apart: "PictureURLHash" gives "picture_u_r_l_hash". An underscore
// already there isn't considered, so "User_Name" gives "user__name".
std::string ToSnakeCaseEachCapital(std::string_view name) {
  std::string words;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (i > 0 && IsUpper(name[i])) words += '_';
    words += IsUpper(name[i]) ? static_cast<char>(name[i] - 'A' + 'a') : name[i];
  }
  return words;
}

std::string ApplyNaming(JsonNaming naming, std::string_view key) {
  switch (naming) {
    case JsonNaming::SnakeCase: return ToSnakeCase(key);
    case JsonNaming::SnakeCaseEachCapital: return ToSnakeCaseEachCapital(key);
    case JsonNaming::AsDeclared: break;
  }
  return std::string(key);
}

void JsonReader::Parse(std::string_view text, JsonOptions options,
                       const std::function<void(const JsonReader&)>& visit) {
  // The tree lives only for this call, so no reader may be kept after `visit` returns.
  const Json document = ParseJson(text);
  visit(JsonReader(document, options));
}

bool JsonReader::IsNull() const { return value.is_null(); }

bool JsonReader::IsText() const { return value.is_string(); }

bool JsonReader::Bool() const {
  if (value.is_boolean()) return value.get<bool>();
  if (const auto flag = IsText() ? ParseBool(Text()) : std::nullopt) return *flag;
  Reject("true or false");
}

std::int64_t JsonReader::Signed(std::int64_t lowest, std::int64_t highest) const {
  const auto number = IntegerOf<std::int64_t>(value);
  if (!number || *number < lowest || *number > highest) {
    Reject(fmt::format("an integer from {} to {}", lowest, highest));
  }
  return *number;
}

std::uint64_t JsonReader::Unsigned(std::uint64_t highest) const {
  const auto number = IntegerOf<std::uint64_t>(value);
  if (!number || *number > highest) Reject(fmt::format("an integer from 0 to {}", highest));
  return *number;
}

double JsonReader::Real(double largest) const {
  std::optional<double> number;
  if (value.is_number()) number = value.get<double>();
  if (IsText()) number = ParseNumber<double>(Text());
  // NaN needs its own test, since comparing it with `largest` is false.
  if (!number || std::isnan(*number) || std::abs(*number) > largest) Reject("a finite number");
  return *number;
}

std::string JsonReader::Text() const {
  if (IsText()) return value.get<std::string>();
  // The library's spelling, not the document's: 1.50 gives "1.5". Null, arrays and objects are
  // refused.
  if (value.is_number() || value.is_boolean()) return value.dump();
  Reject("a text");
}

void JsonReader::ForEachElement(const std::function<void(const JsonReader&)>& visit) const {
  if (!value.is_array()) Reject("an array");
  for (std::size_t i = 0; i < value.size(); ++i) visit(JsonReader(value[i], *this, {}, i));
}

void JsonReader::ForEachMember(const std::function<void(std::string_view, const JsonReader&)>& visit) const {
  if (!value.is_object()) Reject("an object");
  for (const auto& [name, member] : value.get_ref<const Json::object_t&>()) {
    visit(name, JsonReader(member, *this, name, 0));
  }
}

void JsonReader::Reject(std::string_view expected) const {
  throw JsonError(fmt::format("expected {} at {}", expected, Path()));
}

// Recurses up to the root, which has no parent, and so gives a path such as "$.items[2].name". The
// parent's kind decides whether the index or the key counts.
std::string JsonReader::Path() const {
  if (!parent) return "$";
  return parent->value.is_array() ? fmt::format("{}[{}]", parent->Path(), index)
                                  : fmt::format("{}.{}", parent->Path(), ForLog(key, LargestKeyShown));
}

std::string JsonWriter::Compose(JsonOptions options, const std::function<void(const JsonWriter&)>& visit) {
  // Starts as null, so a visit that writes nothing gives "null".
  Json document;
  visit(JsonWriter(document, options));
  return JsonText(document);
}

void JsonWriter::Bool(bool flag) const { value = flag; }
void JsonWriter::Signed(std::int64_t number) const { value = number; }
void JsonWriter::Unsigned(std::uint64_t number) const { value = number; }
void JsonWriter::Real(double number) const { value = number; }
// Goes through the shortest text that gives the same float: 0.1f is written as 0.1, where plain
// widening would give 0.10000000149011612.
void JsonWriter::Real(float number) const { value = ParseNumber<double>(fmt::format("{}", number)).value_or(number); }
void JsonWriter::Text(std::string_view text) const { value = text; }

// Set even when no element follows, so that an empty array is written as [] and not null.
void JsonWriter::BeginArray() const { value = Json::array(); }
// Finish with one element's writer before adding the next: growing the array may move its
// elements, and the earlier writer would refer to freed memory.
JsonWriter JsonWriter::AddElement() const { return JsonWriter(value.emplace_back(), options); }
void JsonWriter::BeginObject() const { value = Json::object(); }
// A key added twice reaches the same member, so the later value replaces the earlier.
JsonWriter JsonWriter::AddMember(std::string_view key) const { return JsonWriter(value[std::string(key)], options); }

}  // namespace Base
