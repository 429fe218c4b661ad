#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace Corvana::Platform {

/// Names in the order they were first added, each with one or more values. Names compare without regard to case.
class NameValueCollection {
 public:
  struct Entry {
    std::string Name{};
    std::vector<std::string> Values{};
  };

  NameValueCollection() = default;
  NameValueCollection(std::initializer_list<std::pair<std::string, std::string>> pairs);

  void Add(std::string name, std::string value);

  [[nodiscard]] const std::vector<Entry>& Entries() const { return entries; }

 private:
  std::vector<Entry> entries;
};

}  // namespace Corvana::Platform
