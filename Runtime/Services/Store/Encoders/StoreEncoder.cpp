/*
 * Turns wire models of store content and orders into entities, keeping nothing between calls.
 * Store content is taken apart from the top: the SKU list becomes a map, then sections and
 * products follow in the order they came, and each product also gets the raw SKU lists to look
 * itself up in. Orders are split by the payload they carry, and the pending orders are the two
 * lists of that split. Required parts are dereferenced without a check, so callers must pass
 * complete models.
 */
#include "Runtime/Services/Store/Encoders/StoreEncoder.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

namespace Corvana::Platform::Store {

PendingOrders StoreEncoder::ToEntity(const std::vector<Models::Order>& pendingOrders) const {
  auto [iapOrders, metagameOrders] = ToEntities(pendingOrders);
  return {std::move(iapOrders), std::move(metagameOrders)};
}

StoreContent StoreEncoder::ToEntity(const Models::StoreContent& model) const {
  StoreContent content{.ProductSkus = ToEntity(*model.ProductSkus),
                       .RefundConversion = ToEntity(*model.RefundConversion)};
  for (const auto& section : *model.Sections) content.Sections.push_back(ToEntity(section));
  for (const auto& product : *model.Products) {
    // The wire SKU lists go along because a product model holds just its own SKU, while its
    // fallback price and its subscription flag come from these lists.
    content.Products.push_back(ToEntity(product, *model.ProductSkus, model.SubscriptionSkus));
  }
  return content;
}

Section StoreEncoder::ToEntity(const Models::Section& model) const { return {model.Id, model.Metadata}; }

Product StoreEncoder::ToEntity(const Models::Product& model, const std::vector<Models::ProductSku>& productSkus,
                               const std::vector<Models::SubscriptionSku>& subscriptionSkus) const {
  // A start or end time that does not parse becomes a default Base::DateTime instead of failing
  // the product.
  Product product{.Id = model.Id,
                  .SectionIds = model.SectionIds,
                  .Type = model.Type,
                  .Metadata = model.Metadata,
                  .IsSupplyLimited = model.IsSupplyLimited,
                  .IsTimeLimited = model.IsTimeLimited,
                  .InitialSupply = model.InitialSupply,
                  .Supply = model.Supply,
                  .AvailabilityStart = Base::DateTime::Parse(model.AvailabilityStartTime).value_or(Base::DateTime()),
                  .AvailabilityEnd = Base::DateTime::Parse(model.AvailabilityEndTime).value_or(Base::DateTime()),
                  .Price = ToEntity(*model.Price),
                  .Content = ToEntity(*model.Content)};
  // A missing SKU matches a missing one, so a product sold for currencies is a subscription beside a subscription
  // entry without a SKU, as the service has it.
  product.IsSubscription = std::ranges::count(subscriptionSkus, model.Price->Sku, &Models::SubscriptionSku::Sku) > 0;
  // Any other product keeps its default FallbackPrice and must not reach the SKU dereference
  // below.
  if (!product.IsIap()) return product;

  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): a product is sold for money only with a SKU.
  const std::string& sku = *product.Price.Sku;
  // The first entry with this SKU wins. An unlisted SKU is no error and leaves FallbackPrice at
  // its default. Entries are dereferenced up to the match, so each needs a SKU.
  const auto listed =
      std::ranges::find_if(productSkus, [&sku](const Models::ProductSku& entry) { return *entry.Sku == sku; });
  if (listed != productSkus.end()) product.FallbackPrice = listed->FallbackPrice;
  return product;
}

std::vector<Subscription> StoreEncoder::ToEntity(const std::vector<Models::SubscriptionSku>& models) const {
  std::vector<Subscription> subscriptions;
  subscriptions.reserve(models.size());
  // A missing SKU becomes an empty string instead of being skipped, so three models always give
  // three subscriptions.
  for (const auto& model : models) subscriptions.push_back({model.Sku.value_or("")});
  return subscriptions;
}

RefundConversion StoreEncoder::ToEntity(const Models::RefundConversion& model) const {
  return {model.Currency, model.RealMoneyValue};
}

Content StoreEncoder::ToEntity(const Models::Content& model) const {
  Content content{.Currencies = model.Currencies};
  for (const auto& item : model.Items) content.Items.push_back(ToEntity(item));
  return content;
}

Item StoreEncoder::ToEntity(const Models::Item& model) const { return {model.ItemInfoId, model.CustomFields}; }

Base::OrderedMap<ProductSku> StoreEncoder::ToEntity(const std::vector<Models::ProductSku>& models) const {
  Base::OrderedMap<ProductSku> skus;
  for (const auto& model : models) skus.Set(*model.Sku, ToEntity(model));
  return skus;
}

ProductSku StoreEncoder::ToEntity(const Models::ProductSku& model) const {
  // The price text is the bare reference number, with no currency sign added.
  return {.Price = fmt::to_string(model.ReferencePrice),
          .Fallback = model.FallbackPrice,
          .ReferencePrice = model.ReferencePrice,
          .IsNonConsumable = model.NonConsumable};
}

Price StoreEncoder::ToEntity(const Models::Price& model) const {
  return {.Currencies = model.Currencies, .Sku = model.Sku};
}

AnyOrder StoreEncoder::ToEntity(const Models::Order& model) const {
  // The order of these checks decides the kind: a model with both payloads becomes an IapOrder,
  // and one with neither stays a plain Order.
  if (model.IapOrder) return ToEntity<IapOrder>(model);
  if (model.MetagameOrder) return ToEntity<MetagameOrder>(model);
  return ToEntity<Order>(model);
}

std::pair<std::vector<IapOrder>, std::vector<MetagameOrder>> StoreEncoder::ToEntities(
    const std::vector<Models::Order>& orders) const {
  std::vector<IapOrder> iapOrders;
  std::vector<MetagameOrder> metagameOrders;
  for (const auto& model : orders) {
    // A plain Order matches neither branch and so falls out. Payloads of iap, none, metagame, iap
    // give two IapOrders and one MetagameOrder, each list in the order of the input.
    const AnyOrder order = ToEntity(model);
    if (const auto* iap = std::get_if<IapOrder>(&order)) iapOrders.push_back(*iap);
    if (const auto* metagame = std::get_if<MetagameOrder>(&order)) metagameOrders.push_back(*metagame);
  }
  // Without the moves, the braces would copy both vectors into the pair.
  return {std::move(iapOrders), std::move(metagameOrders)};
}

}  // namespace Corvana::Platform::Store
