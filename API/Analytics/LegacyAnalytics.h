/*
 * Adapts the analytics and identification services to the older module layer's type, sharing
 * ownership so that both live at least as long as the adapter.
 */
#pragma once

#include <memory>
#include <utility>

#include "API/Analytics/IAnalytics.h"
#include "API/Identification/IPlatformIdentification.h"

namespace Jyv::Modules {

/// How the older module layer knows analytics.
class IAnalytics {
 public:
  virtual ~IAnalytics() = default;
};

}  // namespace Jyv::Modules

namespace Corvana::Platform {

class LegacyAnalytics final : public Jyv::Modules::IAnalytics {
 public:
  LegacyAnalytics(std::shared_ptr<Platform::IAnalytics> analytics,
                  std::shared_ptr<IPlatformIdentification> identification)
      : analytics(std::move(analytics)), identification(std::move(identification)) {}

 private:
  // The qualifier is needed: inside this class, plain IAnalytics names the base from Jyv::Modules.
  const std::shared_ptr<Platform::IAnalytics> analytics;
  const std::shared_ptr<IPlatformIdentification> identification;
};

}  // namespace Corvana::Platform
