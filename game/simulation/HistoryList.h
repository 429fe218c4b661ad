#pragma once

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

namespace Traffic {

/// A queue that keeps the entries it has handed out.
template <class T>
class HistoryList {
 public:
  void Add(T entry) { entries.push_back(std::move(entry)); }

  [[nodiscard]] bool HasNext() const { return retrieved < entries.size(); }
  [[nodiscard]] const T& PeekNext() const { return entries[retrieved]; }
  [[nodiscard]] T Next() { return entries[retrieved++]; }

  [[nodiscard]] const std::vector<T>& Entries() const { return entries; }
  /// Those not handed out yet.
  [[nodiscard]] std::span<const T> Upcoming() const { return std::span(entries).subspan(retrieved); }

 private:
  std::vector<T> entries;
  std::size_t retrieved = 0;
};

}  // namespace Traffic
