#pragma once

#include <string>
#include <string_view>

#include "API/Logging/IPlatformLogger.h"

namespace Corvana::Platform::Purchases {

/// A product as the phone's store describes it.
struct ProductInfo {
  std::string Name;
  std::string Sku;
  std::string Price;
  float PriceValue = 0;
  std::string CurrencyCode;
  /// The store's own name for it.
  std::string ProductType;

  /// From "name;sku;price;currency;micros;type". Anything shorter gives a warning and a record that is not valid.
  [[nodiscard]] static ProductInfo DeserializeProductInfo(std::string_view text, IPlatformLogger& logger);

  [[nodiscard]] bool IsValid() const { return !Base::IsBlank(Sku); }
};

}  // namespace Corvana::Platform::Purchases
