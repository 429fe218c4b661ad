/*
 * Groups values under their names by a linear search, so a repeated name joins its first entry and
 * keeps that entry's place.
 */
#include "API/Networking/NameValueCollection.h"

#include <algorithm>

#include "base/Text.h"

namespace Corvana::Platform {

NameValueCollection::NameValueCollection(std::initializer_list<std::pair<std::string, std::string>> pairs) {
  for (const auto& [name, value] : pairs) Add(name, value);
}

void NameValueCollection::Add(std::string name, std::string value) {
  // Adding "Accept" and then "ACCEPT" leaves one entry, spelled "Accept", with both values in call
  // order.
  const auto existing =
      std::ranges::find_if(entries, [&name](const Entry& entry) { return Base::EqualsIgnoringCase(entry.Name, name); });
  (existing != entries.end() ? *existing : entries.emplace_back(std::move(name))).Values.push_back(std::move(value));
}

}  // namespace Corvana::Platform
