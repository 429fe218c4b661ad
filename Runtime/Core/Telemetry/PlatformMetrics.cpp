/*
 * Creates instruments and registers them for export. The three public factories choose the delta
 * kind of their instrument and leave the rest to Create, which builds the identity, constructs the
 * instrument and puts it on the shared list. From then on the list and the caller both own it.
 */
#include "Runtime/Core/Telemetry/PlatformMetrics.h"

#include "Runtime/Core/Telemetry/Instruments.h"
#include "Runtime/Core/Telemetry/MetricNames.h"

namespace Corvana::Platform {

// These tags are merged once, here, and Create puts them into the identity of every instrument it
// makes.
PlatformMetrics::PlatformMetrics(const IPlatformIdentification& identification, PlatformType platformType,
                                 const Base::TextMap& additionalTags)
    : globalAttributes(WithTags({{"game_id", identification.GameTokenId()},
                                 {"sdk_environment", Base::EnumName(identification.Environment())},
                                 {"platform", Base::EnumName(platformType)}},
                                std::vector<Tag>(additionalTags.begin(), additionalTags.end()))) {}

template <class Instrument, class... More>
std::shared_ptr<Instrument> PlatformMetrics::Create(std::string_view name, std::string_view description,
                                                    std::string_view unit, TagList tags, More... more) {
  // The unit becomes part of the exported name and is also kept as given: "Load" with the unit
  // "ms" yields the name "load_ms" and the unit "ms".
  InstrumentIdentity identity{.Name = GetMetricFullyQualifiedName(name, unit),
                              .Description = std::string(description),
                              .Unit = std::string(unit),
                              .Tags = WithTags(globalAttributes, tags)};
  auto instrument = std::make_shared<Instrument>(std::move(identity), std::move(more)...);
  // There is no look-up by name, so two calls with the same name register two instruments.
  instrumentList.With([&instrument](auto& list) { list.push_back(instrument); });
  return instrument;
}

std::shared_ptr<ICounter> PlatformMetrics::CreateCounter(std::string_view name, std::string_view description,
                                                         std::string_view unit, TagList tags) {
  return Create<DeltaAggregationCounter>(name, description, unit, tags);
}

std::shared_ptr<IGauge> PlatformMetrics::CreateGauge(std::string_view name, std::string_view description,
                                                     std::string_view unit, TagList tags) {
  return Create<DeltaAggregationGauge>(name, description, unit, tags);
}

std::shared_ptr<IHistogram> PlatformMetrics::CreateHistogram(std::string_view name, std::string_view description,
                                                             std::string_view unit, TagList tags,
                                                             std::vector<double> explicitBounds) {
  return Create<DeltaAggregationHistogram>(name, description, unit, tags, std::move(explicitBounds));
}

std::vector<std::shared_ptr<ICounter>> PlatformMetrics::GetCounterList() const {
  std::vector<std::shared_ptr<ICounter>> counters;
  for (const auto& instrument : GetInstrumentList()) {
    // The cast crosses from the listed base to ICounter, which a counter also derives from. It
    // yields null for gauges and histograms, and these are skipped.
    if (auto counter = std::dynamic_pointer_cast<ICounter>(instrument)) counters.push_back(std::move(counter));
  }
  return counters;
}

}  // namespace Corvana::Platform
