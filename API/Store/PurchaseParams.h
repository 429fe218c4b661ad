#pragma once

#include <optional>
#include <string>
#include <utility>

#include "base/OrderedMap.h"

namespace Corvana::Platform::Store {

/// Where in the app a purchase was started.
struct AnalyticsPlacement final {
  std::string Value{};

  static const AnalyticsPlacement StoreListing;
  static const AnalyticsPlacement PiggyBank;
  static const AnalyticsPlacement PopupPersonalOffer;
  static const AnalyticsPlacement PopupRollingOffer;
  static const AnalyticsPlacement OptimisticPurchaseCharging;
  static const AnalyticsPlacement AdapterCurrencyConversion;

  [[nodiscard]] static AnalyticsPlacement Other(std::string value) { return {std::move(value)}; }
};

inline const AnalyticsPlacement AnalyticsPlacement::StoreListing{"StoreListing"};
inline const AnalyticsPlacement AnalyticsPlacement::PiggyBank{"PiggyBank"};
inline const AnalyticsPlacement AnalyticsPlacement::PopupPersonalOffer{"PopupPersonalOffer"};
inline const AnalyticsPlacement AnalyticsPlacement::PopupRollingOffer{"PopupRollingOffer"};
inline const AnalyticsPlacement AnalyticsPlacement::OptimisticPurchaseCharging{"OptimisticPurchaseCharging"};
inline const AnalyticsPlacement AnalyticsPlacement::AdapterCurrencyConversion{"AdapterCurrencyConversion"};

struct PurchaseParams {
  std::string ProductId{};
  std::optional<struct AnalyticsPlacement> AnalyticsPlacement{};
  /// Goes to the store service or to the phone's store with the purchase.
  std::optional<Base::TextMap> CustomMetadata = Base::TextMap();
};

}  // namespace Corvana::Platform::Store
