#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "API/Telemetry/IPlatformMetrics.h"
#include "Runtime/Core/Telemetry/Serialization.h"
#include "base/Mutex.h"
#include "base/OrderedMap.h"

namespace Corvana::Platform {

/// Throws std::invalid_argument for a key that is already there.
[[nodiscard]] Base::TextMap WithTags(Base::TextMap tags, TagList more);

/// In whole milliseconds.
[[nodiscard]] std::int64_t UtcNowInNanoSeconds();

/// The tags as the text that tells points apart. It is good until the thread's next call.
[[nodiscard]] std::string_view SerializeDictionary(TagList tags);

using FormattedTags = std::vector<std::pair<std::string, std::string>>;

/// Sanitised. A tag that is too long is left out, with a warning.
[[nodiscard]] FormattedTags ToFormattedTags(const Base::TextMap& tags);

[[nodiscard]] std::vector<Serialization::Attribute> ToOpenTelemetryAttributes(const FormattedTags& tags);

struct InstrumentIdentity {
  std::string Name;
  std::string Description;
  std::string Unit;
  Base::TextMap Tags;
  std::int64_t StartTime = UtcNowInNanoSeconds();
};

/// An instrument, as the export sees it.
class IInstrumentBase {
 public:
  virtual ~IInstrumentBase() = default;

  /// Whether anything was recorded since the last export. A new instrument is dirty.
  [[nodiscard]] virtual bool IsDirty() const = 0;
  virtual void SetDirty(bool value) = 0;

  /// Takes the points away and clears the dirty flag, in one step.
  [[nodiscard]] virtual Serialization::Metric GetOpenTelemetryMetric() = 0;
};

/// The points of one instrument, whose Kind is Serialization::Sum, Gauge or Histogram.
template <class Kind>
class InstrumentBase : public IInstrumentBase {
 public:
  InstrumentBase(Serialization::AggregationTemporality temporality, InstrumentIdentity identity)
      : identity(std::move(identity)) {
    recorded.AggregationTemporality = temporality;
  }

  [[nodiscard]] bool IsDirty() const final {
    const Base::MutexLock lock(mutex);
    return isDirty;
  }

  void SetDirty(bool value) final {
    const Base::MutexLock lock(mutex);
    isDirty = value;
  }

  [[nodiscard]] Serialization::Metric GetOpenTelemetryMetric() final {
    const Base::MutexLock lock(mutex);
    isDirty = false;
    indexByTags.clear();
    Kind taken;
    taken.AggregationTemporality = recorded.AggregationTemporality;
    taken.DataPoints.swap(recorded.DataPoints);
    return {identity.Description, identity.Name, identity.Unit, std::move(taken)};
  }

 protected:
  [[nodiscard]] const InstrumentIdentity& Identity() const { return identity; }

  /// Applies `update` to the point of those tags, which starts as a default one.
  template <class Update>
  void UpdatePoint(TagList tags, Update update) {
    const std::int64_t now = UtcNowInNanoSeconds();
    Base::MutexLock lock(mutex);
    auto entry = indexByTags.find(SerializeDictionary(tags));
    if (entry == indexByTags.end()) {
      // Unlocked, since it may write to the console. Another thread may add the same point meanwhile.
      lock.unlock();
      auto attributes = ToOpenTelemetryAttributes(ToFormattedTags(WithTags(identity.Tags, tags)));
      lock.lock();
      entry = FindOrAddPoint(tags, std::move(attributes));
    }

    auto& point = recorded.DataPoints[entry->second];
    update(point);
    point.TimeUnixNano = now;
    isDirty = true;
  }

 private:
  auto FindOrAddPoint(TagList tags, std::vector<Serialization::Attribute> attributes) REQUIRES(mutex) {
    const auto [entry, isNew] = indexByTags.emplace(SerializeDictionary(tags), recorded.DataPoints.size());
    if (isNew) {
      recorded.DataPoints.push_back({.Attributes = std::move(attributes), .StartTimeUnixNano = identity.StartTime});
    }
    return entry;
  }

  const InstrumentIdentity identity;
  mutable Base::Mutex mutex;
  Kind recorded GUARDED_BY(mutex);
  std::map<std::string, std::size_t, std::less<>> indexByTags GUARDED_BY(mutex);
  bool isDirty GUARDED_BY(mutex) = true;
};

}  // namespace Corvana::Platform
