/*
 * Declares how wire models become store entities, as one overload set named ToEntity that is
 * chosen by the model's type. The interface leaves the model overloads to an implementation but
 * builds orders itself, in templates that the implementation calls once it knows the kind of
 * order. Handlers hold the interface, so that another encoder can take the place of StoreEncoder.
 */
#pragma once

#include <concepts>
#include <utility>
#include <variant>
#include <vector>

#include "API/Store/Order.h"
#include "API/Store/StoreContent.h"
#include "Runtime/Services/Store/API/Models.h"

namespace Corvana::Platform::Store {

using AnyOrder = std::variant<Order, IapOrder, MetagameOrder>;

/// From complete wire models to new entities.
class IStoreEncoder {
 public:
  virtual ~IStoreEncoder() = default;

  // Splits the orders by kind as ToEntities does and wraps the two lists.
  [[nodiscard]] virtual PendingOrders ToEntity(const std::vector<Models::Order>& pendingOrders) const = 0;
  [[nodiscard]] virtual StoreContent ToEntity(const Models::StoreContent& model) const = 0;
  [[nodiscard]] virtual Section ToEntity(const Models::Section& model) const = 0;
  // Both lists must come from the same store content as the product, since its SKU is looked up in
  // them.
  [[nodiscard]] virtual Product ToEntity(const Models::Product& model,
                                         const std::vector<Models::ProductSku>& productSkus,
                                         const std::vector<Models::SubscriptionSku>& subscriptionSkus) const = 0;
  [[nodiscard]] virtual std::vector<Subscription> ToEntity(
      const std::vector<Models::SubscriptionSku>& models) const = 0;
  [[nodiscard]] virtual RefundConversion ToEntity(const Models::RefundConversion& model) const = 0;
  [[nodiscard]] virtual Content ToEntity(const Models::Content& model) const = 0;
  [[nodiscard]] virtual Item ToEntity(const Models::Item& model) const = 0;
  // Keyed by SKU, so each model must have one.
  [[nodiscard]] virtual Base::OrderedMap<ProductSku> ToEntity(const std::vector<Models::ProductSku>& models) const = 0;
  [[nodiscard]] virtual ProductSku ToEntity(const Models::ProductSku& model) const = 0;
  [[nodiscard]] virtual Price ToEntity(const Models::Price& model) const = 0;
  // The variant's alternative tells the kind of order, and callers find it with std::get_if or
  // std::visit.
  [[nodiscard]] virtual AnyOrder ToEntity(const Models::Order& model) const = 0;
  /// Drops an order that is of neither kind.
  [[nodiscard]] virtual std::pair<std::vector<IapOrder>, std::vector<MetagameOrder>> ToEntities(
      const std::vector<Models::Order>& orders) const = 0;

  // Builds an order of the kind the caller names, without checking that the model is of that kind.
  // A template cannot be virtual, so this is shared by all implementations.
  template <std::derived_from<Order> T>
  [[nodiscard]] T ToEntity(const Models::Order& model) const {
    T order = CreateOrderEntity<T>(model);
    // Decided at compile time, because the fields below do not exist on the other order types.
    if constexpr (std::derived_from<T, IapOrder>) {
      // A model without a payment gives the defaults of Models::IapOrder instead of failing.
      const Models::IapOrder payment = model.IapOrder.value_or(Models::IapOrder());
      order.TransactionId = payment.TransactionId;
      order.Sku = payment.Sku;
    }
    return order;
  }

  // Fills just the fields that all orders share. T must be default constructible, and its own
  // fields are left for the caller to set.
  template <std::derived_from<Order> T>
  [[nodiscard]] static T CreateOrderEntity(const Models::Order& model) {
    T order;
    // The cast assigns the Order part alone, so the same initializer works for each derived T.
    static_cast<Order&>(order) = {.Id = model.Id, .ProductId = model.ProductId, .IsClaimed = model.Claimed};
    return order;
  }
};

// Holds no state, so one instance can serve several handlers. The using declaration is needed
// because the overrides below would otherwise hide the ToEntity template of the base.
class StoreEncoder final : public IStoreEncoder {
 public:
  using IStoreEncoder::ToEntity;
  [[nodiscard]] PendingOrders ToEntity(const std::vector<Models::Order>& pendingOrders) const override;
  [[nodiscard]] StoreContent ToEntity(const Models::StoreContent& model) const override;
  [[nodiscard]] Section ToEntity(const Models::Section& model) const override;
  [[nodiscard]] Product ToEntity(const Models::Product& model, const std::vector<Models::ProductSku>& productSkus,
                                 const std::vector<Models::SubscriptionSku>& subscriptionSkus) const override;
  [[nodiscard]] std::vector<Subscription> ToEntity(const std::vector<Models::SubscriptionSku>& models) const override;
  [[nodiscard]] RefundConversion ToEntity(const Models::RefundConversion& model) const override;
  [[nodiscard]] Content ToEntity(const Models::Content& model) const override;
  [[nodiscard]] Item ToEntity(const Models::Item& model) const override;
  [[nodiscard]] Base::OrderedMap<ProductSku> ToEntity(const std::vector<Models::ProductSku>& models) const override;
  [[nodiscard]] ProductSku ToEntity(const Models::ProductSku& model) const override;
  [[nodiscard]] Price ToEntity(const Models::Price& model) const override;
  [[nodiscard]] AnyOrder ToEntity(const Models::Order& model) const override;
  [[nodiscard]] std::pair<std::vector<IapOrder>, std::vector<MetagameOrder>> ToEntities(
      const std::vector<Models::Order>& orders) const override;
};

}  // namespace Corvana::Platform::Store
