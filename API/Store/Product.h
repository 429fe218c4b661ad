#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "API/Store/Content.h"
#include "base/DateTime.h"

namespace Corvana::Platform::Store {

struct Price {
  std::optional<CurrencyAmounts> Currencies{};
  /// The phone store's SKU of a real-money product.
  std::optional<std::string> Sku{};

  /// The currencies to charge, which may be none.
  [[nodiscard]] CurrencyAmounts Cost() const { return Currencies.value_or(CurrencyAmounts()); }
};

/// The phone store's price of a SKU.
struct LocalizedPrice {
  std::string Sku{};
  std::string FormattedPrice{};
  float PriceValue = 0;
  std::string CurrencyCode{};
};

struct Product {
  std::string Id{};
  // The app sets these two on a product that it builds for an offer.
  std::optional<std::string> OfferId{};
  std::optional<std::string> Source{};
  std::vector<std::string> SectionIds{};
  std::string Type{};
  Properties Metadata{};
  bool IsSubscription = false;
  bool IsSupplyLimited = false;
  /// The SDK does not test the window.
  bool IsTimeLimited = false;
  std::int32_t InitialSupply = 0;
  /// What is left. Each purchase lowers it in the cached content.
  std::int32_t Supply = 0;
  std::optional<std::string> FallbackPrice{};
  Base::DateTime AvailabilityStart{};
  Base::DateTime AvailabilityEnd{};
  struct Price Price{};
  /// Absent until billing knows it.
  std::optional<struct LocalizedPrice> LocalizedPrice{};
  struct Content Content{};

  /// Whether it is sold for real money.
  [[nodiscard]] bool IsIap() const { return Price.Sku && !Price.Sku->empty(); }
  /// The catalogue does not list offers.
  [[nodiscard]] bool IsOffer() const { return Source && !Source->empty(); }

  [[deprecated("Please, use SectionIds instead")]] [[nodiscard]] std::optional<std::string> SectionId() const {
    return SectionIds.empty() ? std::nullopt : std::optional(SectionIds.front());
  }
};

using IReadOnlyPrice = const Price;
using IReadOnlyLocalizedPrice = const LocalizedPrice;
using IReadOnlyProduct = const Product;

}  // namespace Corvana::Platform::Store
