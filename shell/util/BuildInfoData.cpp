/*
 * Converts between the description's text and the struct through one table of keys and members.
 * Load looks each line's key up in the table, and ToString walks the same table, so a new field
 * needs only a member and a row there.
 */
#include "shell/util/BuildInfoData.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <variant>

#include <fmt/core.h>

#include "base/Text.h"

namespace Jyv {
namespace {

constexpr std::string_view Header = "[BuildInfo]";

struct Field {
  std::string_view Key;
  // The alternative held picks the overload of Read and TextOf that handles the member's type.
  std::variant<std::string BuildInfoData::*, bool BuildInfoData::*> Member;
};

constexpr std::array Fields{Field{"AppVersion", &BuildInfoData::AppVersion},
                            Field{"BuildNumber", &BuildInfoData::BuildNumber},
                            Field{"BuildDate", &BuildInfoData::BuildDate},
                            Field{"IsRetail", &BuildInfoData::IsRetail},
                            Field{"IsEngineDevelopment", &BuildInfoData::IsEngineDevelopment},
                            Field{"CompanyName", &BuildInfoData::CompanyName},
                            Field{"ProductName", &BuildInfoData::ProductName},
                            Field{"iPhoneBundleIdentifier", &BuildInfoData::iPhoneBundleIdentifier}};

void Read(std::string_view text, std::string& value) { value = text; }

void Read(std::string_view text, bool& value) {
  const auto flag = Base::ParseBool(text);
  if (!flag) throw std::invalid_argument(fmt::format("\"{}\" is neither True nor False", text));
  value = *flag;
}

std::string TextOf(const std::string& value) { return value; }
std::string TextOf(bool value) { return Base::BoolText(value); }

}  // namespace

void BuildInfoData::Load(std::string_view text) {
  const auto lines = Base::Split(text, '\n');
  std::string_view first = lines.front();
  // Splitting at the line feed leaves the carriage return of a Windows line ending, which would
  // make the header differ.
  if (first.ends_with('\r')) first.remove_suffix(1);
  if (first != Header) throw std::invalid_argument("Not a BuildInfo");

  for (const std::string_view line : lines) {
    const auto colon = line.find(':');
    // Without a colon the whole line is taken as the key, and the check below skips it, as it does
    // the header. Unknown keys are skipped too.
    const auto field = std::ranges::find(Fields, line.substr(0, colon), &Field::Key);
    if (colon == std::string_view::npos || field == Fields.end()) continue;
    // Only the first colon divides, so "BuildDate: 10:30" gives "10:30". A repeated key overwrites
    // the earlier value, and an absent one leaves its member as it was.
    std::visit([&](auto member) { Read(Base::Trim(line.substr(colon + 1)), this->*member); }, field->Member);
  }
}

std::string BuildInfoData::ToString() const {
  std::string text = fmt::format("{}\n", Header);
  for (const Field& field : Fields) {
    const std::string value = std::visit([this](auto member) { return TextOf(this->*member); }, field.Member);
    text += fmt::format("{}: {}\n", field.Key, value);
  }
  return text;
}

}  // namespace Jyv
