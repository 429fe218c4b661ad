/*
 * Turns a recorded value into a change of one data point. Each recording method gives UpdatePoint
 * the tags and a lambda that edits the point.
 */
#include "Runtime/Core/Telemetry/Instruments.h"

#include <algorithm>
#include <cmath>

namespace Corvana::Platform {

using Serialization::HistogramDataPoint;
using Serialization::NumberDataPoint;

void BaseCounter::Add(int i, TagList tags) {
  UpdatePoint(tags, [i](NumberDataPoint& point) {
    // Unsigned addition makes an overflow wrap instead of being undefined: 2147483647 plus 1 gives
    // -2147483648.
    point.AsDouble =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(point.AsDouble) + static_cast<std::uint32_t>(i));
  });
}

void GaugeBase::Set(int i, TagList tags) {
  UpdatePoint(tags, [i](NumberDataPoint& point) { point.AsDouble = i; });
}

HistogramBase::HistogramBase(Serialization::AggregationTemporality temporality, InstrumentIdentity identity,
                             std::vector<double> bounds)
    : InstrumentBase(temporality, std::move(identity)), explicitBounds(std::move(bounds)) {
  // The binary search in Observe needs ascending bounds.
  std::ranges::sort(explicitBounds);
}

void HistogramBase::Observe(double value, TagList tags) {
  if (!std::isfinite(value)) return;
  // With bounds 10 and 20, the value 10 goes to bucket 0, 10.5 to bucket 1 and 25 to bucket 2,
  // past the last bound.
  const auto bucket = std::ranges::lower_bound(explicitBounds, value) - explicitBounds.begin();
  UpdatePoint(tags, [&](HistogramDataPoint& point) {
    // A count of 0 marks a fresh point. Without this step Min would stay 0 for positive values,
    // and BucketCounts would have no element to raise.
    if (point.Count == 0) {
      point.Min = point.Max = value;
      point.ExplicitBounds = explicitBounds;
      point.BucketCounts.resize(explicitBounds.size() + 1);
    }
    ++point.Count;
    point.Sum += value;
    point.Min = std::min(point.Min, value);
    point.Max = std::max(point.Max, value);
    ++point.BucketCounts[bucket];
  });
}

}  // namespace Corvana::Platform
