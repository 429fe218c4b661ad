#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Corvana::Platform {

using Tag = std::pair<std::string_view, std::string_view>;

/// The tags of one call, borrowed for that call: `counter.Add(1, {{"provider", name}})`, or a vector of Tag.
class TagList : public std::span<const Tag> {
 public:
  using span::span;
  TagList(std::initializer_list<Tag> tags) : span(tags.begin(), tags.size()) {}
};

// An instrument keeps one data point for each list of tags, and any thread may record. A tag whose key the instrument
// already has is refused with std::invalid_argument.

class ICounter {
 public:
  virtual ~ICounter() = default;

  virtual void Add(int i, TagList tags = {}) = 0;

  [[deprecated(
      "Moved to the internal API as it should not be accessed by customers")]] [[nodiscard]] virtual std::string
  Name() const = 0;
  [[deprecated(
      "Moved to the internal API as it should not be accessed by customers")]] [[nodiscard]] virtual std::string
  Description() const = 0;
  [[deprecated(
      "Moved to the internal API as it should not be accessed by customers")]] [[nodiscard]] virtual std::string
  Unit() const = 0;
  [[deprecated(
      "Moved to the internal API as it should not be accessed by customers")]] [[nodiscard]] virtual std::int64_t
  StartTime() const = 0;
  [[deprecated("Moved to the internal API as it should not be accessed by customers")]] [[nodiscard]] int Record()
      const {
    return 0;
  }
};

class IGauge {
 public:
  virtual ~IGauge() = default;

  virtual void Set(int i, TagList tags = {}) = 0;
};

class IHistogram {
 public:
  virtual ~IHistogram() = default;

  virtual void Observe(double value, TagList tags = {}) = 0;
};

/// Creates instruments, which are exported as "<name>_<unit>" in lower case. Any thread may call.
class IPlatformMetrics {
 public:
  virtual ~IPlatformMetrics() = default;

  [[nodiscard]] virtual std::shared_ptr<ICounter> CreateCounter(std::string_view name,
                                                                std::string_view description = {},
                                                                std::string_view unit = {}, TagList tags = {}) = 0;
  [[nodiscard]] virtual std::shared_ptr<IGauge> CreateGauge(std::string_view name, std::string_view description = {},
                                                            std::string_view unit = {}, TagList tags = {}) = 0;
  [[nodiscard]] virtual std::shared_ptr<IHistogram> CreateHistogram(std::string_view name,
                                                                    std::string_view description = {},
                                                                    std::string_view unit = {}, TagList tags = {},
                                                                    std::vector<double> explicitBounds = {}) = 0;

  [[deprecated]] [[nodiscard]] virtual std::vector<std::shared_ptr<ICounter>> GetCounterList() const = 0;
};

}  // namespace Corvana::Platform
