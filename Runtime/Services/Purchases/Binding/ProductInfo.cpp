/*
 * Turns one semicolon-separated product text into a ProductInfo, or into an empty record that
 * fails IsValid.
 */
#include "Runtime/Services/Purchases/Binding/ProductInfo.h"

#include <cstdint>

namespace Corvana::Platform::Purchases {

ProductInfo ProductInfo::DeserializeProductInfo(std::string_view text, IPlatformLogger& logger) {
  constexpr std::size_t FieldCount = 6;
  constexpr float MicrosPerUnit = 1'000'000;

  if (text.empty()) {
    logger.LogWarning("IAP: missing or invalid product information from native call");
    return {};
  }
  const auto fields = Base::Split(text, ';');
  // Fields beyond the sixth are ignored.
  if (fields.size() < FieldCount) {
    logger.LogWarning("IAP: missing parameters coming from native call");
    return {};
  }
  // Currency is field 3 and micros field 4, so the order differs from the struct's. Micros of
  // "1990000" give 1.99; a number that doesn't parse gives 0.
  return {.Name = std::string(fields[0]),
          .Sku = std::string(fields[1]),
          .Price = std::string(fields[2]),
          .PriceValue = static_cast<float>(Base::ParseNumber<std::int64_t>(fields[4]).value_or(0)) / MicrosPerUnit,
          .CurrencyCode = std::string(fields[3]),
          .ProductType = std::string(fields[5])};
}

}  // namespace Corvana::Platform::Purchases
