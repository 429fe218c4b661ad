#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "API/Store/Product.h"

namespace Corvana::Platform::Store {

struct ProductSku {
  /// The reference price as text.
  std::string Price{};
  std::optional<std::string> Fallback{};
  double ReferencePrice = 0;
  bool IsNonConsumable = false;
};

struct Section {
  std::string Id{};
  Properties Metadata{};
};

struct RefundConversion {
  std::string CurrencyType{};
  /// Of one unit of that currency; 0 or less when no conversion is configured.
  double RealMoneyValue = 0;
};

struct Subscription {
  std::string Sku{};
};

/// The whole catalogue.
struct StoreContent {
  Base::OrderedMap<ProductSku> ProductSkus{};
  std::vector<Section> Sections{};
  std::vector<Product> Products{};
  struct RefundConversion RefundConversion{};
};

using IReadOnlyProductSku = const ProductSku;
using IReadOnlySection = const Section;
using IReadOnlyRefundConversion = const RefundConversion;
using IReadOnlySubscription = const Subscription;
using IReadOnlyStoreContent = const StoreContent;

/// The cached catalogue itself: it shows later prices and supplies, until a request replaces it.
using SharedStoreContent = std::shared_ptr<IReadOnlyStoreContent>;

}  // namespace Corvana::Platform::Store
