#pragma once

#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Base {

/// A small map from text to values that keeps its keys in the order they were first set.
template <class Value>
class OrderedMap {
 public:
  using key_type = std::string;
  using mapped_type = Value;
  using value_type = std::pair<std::string, Value>;
  using const_iterator = std::vector<value_type>::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> initial) {
    for (const auto& [key, value] : initial) Set(key, value);
  }
  /// From a map of values that convert, such as texts into optional texts.
  template <class Other>
    requires(!std::same_as<Other, Value> && std::convertible_to<const Other&, Value>)
  OrderedMap(const OrderedMap<Other>& other) {
    for (const auto& [key, value] : other) entries.emplace_back(key, value);
  }

  /// Replacing a value leaves its key in place.
  void Set(std::string_view key, Value value) {
    if (Value* existing = Find(key)) {
      *existing = std::move(value);
    } else {
      entries.emplace_back(key, std::move(value));
    }
  }

  Value& operator[](std::string_view key) {
    Value* existing = Find(key);
    return existing ? *existing : entries.emplace_back(key, Value{}).second;
  }

  [[nodiscard]] const Value* Find(std::string_view key) const {
    for (const auto& [name, value] : entries) {
      if (name == key) return &value;
    }
    return nullptr;
  }
  [[nodiscard]] Value* Find(std::string_view key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
  [[nodiscard]] bool Contains(std::string_view key) const { return Find(key) != nullptr; }

  bool Remove(std::string_view key) {
    return std::erase_if(entries, [key](const value_type& entry) { return entry.first == key; }) > 0;
  }

  [[nodiscard]] const_iterator begin() const { return entries.begin(); }
  [[nodiscard]] const_iterator end() const { return entries.end(); }
  [[nodiscard]] std::size_t size() const { return entries.size(); }
  [[nodiscard]] bool empty() const { return entries.empty(); }

  bool operator==(const OrderedMap&) const = default;

 private:
  std::vector<value_type> entries;
};

using TextMap = OrderedMap<std::string>;

}  // namespace Base
