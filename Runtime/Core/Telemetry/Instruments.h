#pragma once

#include <utility>
#include <vector>

#include "Runtime/Core/Telemetry/InstrumentBase.h"

namespace Corvana::Platform {

class BaseCounter : public ICounter, public InstrumentBase<Serialization::Sum> {
 public:
  using InstrumentBase::InstrumentBase;

  /// The sum wraps around at the end of the 32-bit range.
  void Add(int i, TagList tags) override;

  [[nodiscard]] std::string Name() const override { return Identity().Name; }
  [[nodiscard]] std::string Description() const override { return Identity().Description; }
  [[nodiscard]] std::string Unit() const override { return Identity().Unit; }
  [[nodiscard]] std::int64_t StartTime() const override { return Identity().StartTime; }
};

class GaugeBase : public IGauge, public InstrumentBase<Serialization::Gauge> {
 public:
  using InstrumentBase::InstrumentBase;

  void Set(int i, TagList tags) override;
};

class HistogramBase : public IHistogram, public InstrumentBase<Serialization::Histogram> {
 public:
  HistogramBase(Serialization::AggregationTemporality temporality, InstrumentIdentity identity,
                std::vector<double> bounds);

  /// A value that is not finite is ignored: JSON has no number for it, so it would spoil the whole export.
  void Observe(double value, TagList tags) override;

 private:
  std::vector<double> explicitBounds;
};

/// An instrument of that family whose exports say that they hold only what was recorded since the last.
template <class Family>
class DeltaAggregation final : public Family {
 public:
  template <class... More>
  explicit DeltaAggregation(InstrumentIdentity identity, More... more)
      : Family(Serialization::AggregationTemporality::Delta, std::move(identity), std::move(more)...) {}
};

using DeltaAggregationCounter = DeltaAggregation<BaseCounter>;
using DeltaAggregationGauge = DeltaAggregation<GaugeBase>;
using DeltaAggregationHistogram = DeltaAggregation<HistogramBase>;

}  // namespace Corvana::Platform
