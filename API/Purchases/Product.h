/*
 * Describes a store product as plain data that can be compared, and lists its members in Fields
 * for the JSON mapping.
 */
#pragma once

#include <string>

#include "base/JsonMapping.h"

namespace Corvana::Platform::Purchases {

// The values are 0, 1 and 2 by position, so inserting a type renumbers those after it.
enum class ProductType { ConsumableInAppPurchase, NonConsumableInAppPurchase, Subscription };

/// Something that the phone's store sells.
struct Product {
  std::string Sku{};
  std::string Name{};
  /// As the store shows it, with the currency's sign.
  std::string Price{};
  // A float holds 4.99 only approximately, so show Price to the player.
  float PriceValue = 0;
  std::string CurrencyCode{};
  // The member hides the type of the same name, hence the word enum. Empty braces give
  // ConsumableInAppPurchase.
  enum ProductType ProductType {};

  bool operator==(const Product&) const = default;

  // A member without a key here is still compared by operator== but is not mapped.
  static constexpr auto Fields = std::tuple{Base::Key{"Sku", &Product::Sku},
                                            Base::Key{"Name", &Product::Name},
                                            Base::Key{"Price", &Product::Price},
                                            Base::Key{"PriceValue", &Product::PriceValue},
                                            Base::Key{"CurrencyCode", &Product::CurrencyCode},
                                            Base::Key{"ProductType", &Product::ProductType}};
};

}  // namespace Corvana::Platform::Purchases
