/*
 * Declares the registry through which instruments are made and later collected. The export reads
 * it through IPlatformMetricsInternal, which adds the instrument list to the public interface.
 * Creation and export may happen on different threads, so the list is guarded, while the common
 * tags are fixed at construction.
 */
#pragma once

#include <memory>
#include <vector>

#include "API/DeviceInfo/IPlatformDeviceInfo.h"
#include "API/Identification/IPlatformIdentification.h"
#include "Runtime/Core/Telemetry/InstrumentBase.h"
#include "base/Guarded.h"

namespace Corvana::Platform {

/// What the export uses of the registry.
class IPlatformMetricsInternal : public IPlatformMetrics {
 public:
  /// In the order they were created.
  [[nodiscard]] virtual std::vector<std::shared_ptr<IInstrumentBase>> GetInstrumentList() const = 0;
};

/// Keeps every instrument that it has created, for the export.
class PlatformMetrics final : public IPlatformMetricsInternal {
 public:
  /// Throws std::invalid_argument when an additional tag has the key of a built-in one.
  PlatformMetrics(const IPlatformIdentification& identification, PlatformType platformType,
                  const Base::TextMap& additionalTags);

  // The returned pointer shares ownership with the registry, so dropping it does not end the
  // instrument's exports.
  [[nodiscard]] std::shared_ptr<ICounter> CreateCounter(std::string_view name, std::string_view description,
                                                        std::string_view unit, TagList tags) override;
  [[nodiscard]] std::shared_ptr<IGauge> CreateGauge(std::string_view name, std::string_view description,
                                                    std::string_view unit, TagList tags) override;
  // The bounds may come in any order, since the histogram sorts its own vector of them.
  [[nodiscard]] std::shared_ptr<IHistogram> CreateHistogram(std::string_view name, std::string_view description,
                                                            std::string_view unit, TagList tags,
                                                            std::vector<double> explicitBounds) override;
  [[nodiscard]] std::vector<std::shared_ptr<ICounter>> GetCounterList() const override;

  // The caller gets a vector of its own and can walk it while others create instruments.
  [[nodiscard]] std::vector<std::shared_ptr<IInstrumentBase>> GetInstrumentList() const override {
    return instrumentList.Get();
  }

 private:
  // "More" is what a kind's constructor takes beyond the identity, such as a histogram's bounds.
  // The body is in the source file, so the template can be instantiated only there.
  template <class Instrument, class... More>
  std::shared_ptr<Instrument> Create(std::string_view name, std::string_view description, std::string_view unit,
                                     TagList tags, More... more);

  const Base::TextMap globalAttributes;
  Base::Guarded<std::vector<std::shared_ptr<IInstrumentBase>>> instrumentList;
};

}  // namespace Corvana::Platform
