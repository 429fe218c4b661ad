/*
 * Holds the store's data as plain structs: the catalogue under StoreContent, and the orders and
 * subscriptions of an account. Each struct lists its members in Fields, which pairs a key string
 * with a pointer to member, so that generic code can go through them by key. The key is
 * independent of the C++ name, so renaming a member leaves it unchanged, while a new member stays
 * unknown to such code until it is added to Fields. Structs held by value must be declared before
 * the ones that hold them.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "API/Store/Content.h"
#include "Runtime/Core/Networking/Required.h"

namespace Corvana::Platform::Store::Models {

// For a body without any keys: the empty tuple lets it go through the same generic code as the
// others.
struct Empty {
  static constexpr std::tuple<> Fields{};
};

struct PurchaseIntention {
  std::string ProductId;
  std::string Sku;

  static constexpr auto Fields =
      std::tuple{Base::Key{"productId", &PurchaseIntention::ProductId}, Base::Key{"sku", &PurchaseIntention::Sku}};
};

// The type allows a sku, currencies, both or neither, so check each one before use.
struct Price {
  std::optional<std::string> Sku;
  std::optional<CurrencyAmounts> Currencies;

  static constexpr auto Fields = std::tuple{Base::Key{"sku", &Price::Sku}, Base::Key{"currencies", &Price::Currencies}};
};

struct Item {
  std::string ItemInfoId;
  // Optional, so that no custom fields at all can be told from an empty set of them.
  std::optional<Properties> CustomFields;

  static constexpr auto Fields =
      std::tuple{Base::Key{"itemInfoId", &Item::ItemInfoId}, Base::Key{"customFields", &Item::CustomFields}};
};

struct Content {
  std::optional<CurrencyAmounts> Currencies;
  std::vector<Item> Items;

  static constexpr auto Fields =
      std::tuple{Base::Key{"currencies", &Content::Currencies}, Base::Key{"items", &Content::Items}};
};

struct Product {
  std::string Id;
  std::string Type;
  // The Models:: prefix is needed: the member takes the name of its own type, which would
  // otherwise change its meaning inside the struct.
  Required<Models::Price> Price;
  Required<Models::Content> Content;
  Properties Metadata;
  // The flag and both counts start as false and 0, and nothing here ties them together. Look at
  // the flag before taking a supply of 0 to mean that none is left.
  bool IsSupplyLimited = false;
  std::int32_t InitialSupply = 0;
  std::int32_t Supply = 0;
  bool IsTimeLimited = false;
  // Kept as text, where empty means no time. IsComplete checks that the two can be parsed, but not
  // that the start comes before the end, nor that they agree with IsTimeLimited.
  std::string AvailabilityStartTime;
  std::string AvailabilityEndTime;
  std::vector<std::string> SectionIds;

  /// Its times, where it has them, are readable.
  [[nodiscard]] bool IsComplete() const;

  static constexpr auto Fields = std::tuple{Base::Key{"id", &Product::Id},
                                            Base::Key{"type", &Product::Type},
                                            Base::Key{"price", &Product::Price},
                                            Base::Key{"content", &Product::Content},
                                            Base::Key{"metadata", &Product::Metadata},
                                            Base::Key{"isSupplyLimited", &Product::IsSupplyLimited},
                                            Base::Key{"initialSupply", &Product::InitialSupply},
                                            Base::Key{"supply", &Product::Supply},
                                            Base::Key{"isTimeLimited", &Product::IsTimeLimited},
                                            Base::Key{"availabilityStartTime", &Product::AvailabilityStartTime},
                                            Base::Key{"availabilityEndTime", &Product::AvailabilityEndTime},
                                            Base::Key{"sectionIds", &Product::SectionIds}};
};

struct ProductSku {
  Required<std::string> Sku;
  // A float keeps about seven digits: 9.99 is held as roughly 9.9899998, so don't compare prices
  // for equality.
  float ReferencePrice = 0;
  std::optional<std::string> FallbackPrice;
  bool NonConsumable = false;

  static constexpr auto Fields = std::tuple{
      Base::Key{"sku", &ProductSku::Sku}, Base::Key{"referencePrice", &ProductSku::ReferencePrice},
      Base::Key{"fallbackPrice", &ProductSku::FallbackPrice}, Base::Key{"nonConsumable", &ProductSku::NonConsumable}};
};

struct Section {
  std::string Id;
  Properties Metadata;

  static constexpr auto Fields = std::tuple{Base::Key{"id", &Section::Id}, Base::Key{"metadata", &Section::Metadata}};
};

struct SubscriptionSku {
  std::optional<std::string> Sku;
  std::string TransactionId;

  static constexpr auto Fields =
      std::tuple{Base::Key{"sku", &SubscriptionSku::Sku}, Base::Key{"transactionId", &SubscriptionSku::TransactionId}};
};

struct RefundConversion {
  std::string Currency;
  float RealMoneyValue = 0;

  static constexpr auto Fields = std::tuple{Base::Key{"currency", &RefundConversion::Currency},
                                            Base::Key{"realMoneyValue", &RefundConversion::RealMoneyValue}};
};

// The root of the catalogue. Its lists sit side by side and refer to each other by id or sku text,
// and nothing here checks that such a reference has a match.
struct StoreContent {
  Required<std::vector<ProductSku>> ProductSkus;
  Required<std::vector<Section>> Sections;
  Required<std::vector<Product>> Products;
  std::vector<SubscriptionSku> SubscriptionSkus;
  Required<Models::RefundConversion> RefundConversion;

  static constexpr auto Fields = std::tuple{
      Base::Key{"productSkus", &StoreContent::ProductSkus}, Base::Key{"sections", &StoreContent::Sections},
      Base::Key{"products", &StoreContent::Products}, Base::Key{"subscriptionSkus", &StoreContent::SubscriptionSkus},
      Base::Key{"refundConversion", &StoreContent::RefundConversion}};
};

struct MetagameOrder {
  // Whole amounts by key, unlike the single float price of an IapOrder.
  Base::OrderedMap<std::int32_t> Price;

  static constexpr auto Fields = std::tuple{Base::Key{"price", &MetagameOrder::Price}};
};

struct IapOrder {
  std::string TransactionId;
  std::string Sku;
  float Price = 0;
  Base::OrderedMap<std::int32_t> RefundValue;
  bool Refunded = false;

  static constexpr auto Fields =
      std::tuple{Base::Key{"transactionId", &IapOrder::TransactionId}, Base::Key{"sku", &IapOrder::Sku},
                 Base::Key{"price", &IapOrder::Price}, Base::Key{"refundValue", &IapOrder::RefundValue},
                 Base::Key{"refunded", &IapOrder::Refunded}};
};

// Carries its own Content rather than only the product's id, so what it grants can be read without
// the catalogue.
struct Order {
  std::string Id;
  std::string AccountId;
  std::string ProductId;
  bool Claimed = false;
  Models::Content Content;
  std::string CreatedAt;
  // Two independent optionals: the type doesn't enforce that exactly one is set, so code that
  // tells the kinds of order apart must test them.
  std::optional<Models::MetagameOrder> MetagameOrder;
  std::optional<Models::IapOrder> IapOrder;

  static constexpr auto Fields = std::tuple{Base::Key{"id", &Order::Id},
                                            Base::Key{"accountId", &Order::AccountId},
                                            Base::Key{"productId", &Order::ProductId},
                                            Base::Key{"claimed", &Order::Claimed},
                                            Base::Key{"content", &Order::Content},
                                            Base::Key{"createdAt", &Order::CreatedAt},
                                            Base::Key{"metagameOrder", &Order::MetagameOrder},
                                            Base::Key{"iapOrder", &Order::IapOrder}};
};

// Has a plain Sku where SubscriptionSku has an optional one, so an absent sku can't be told from
// an empty one here.
struct Subscription {
  std::string TransactionId;
  std::string AccountId;
  std::string Sku;
  bool Active = false;

  static constexpr auto Fields = std::tuple{
      Base::Key{"transactionId", &Subscription::TransactionId}, Base::Key{"accountId", &Subscription::AccountId},
      Base::Key{"sku", &Subscription::Sku}, Base::Key{"active", &Subscription::Active}};
};

}  // namespace Corvana::Platform::Store::Models
