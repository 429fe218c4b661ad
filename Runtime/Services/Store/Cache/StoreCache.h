/*
 * Holds the store's content, pending orders and localized prices in memory, behind a read-only
 * interface and one that extends it with changes. The content is handed out as a shared pointer,
 * while orders and prices go out as references into the cache and must not outlive it. There is no
 * locking, so reads and changes must not run at the same time.
 */
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "API/Store/Order.h"
#include "API/Store/StoreContent.h"
#include "Runtime/Services/Store/Exceptions/ProductNotFound.h"

namespace Corvana::Platform::Store {

using PricesBySku = Base::OrderedMap<LocalizedPrice>;

/// An operation on a product takes the first of that id, and throws ProductNotFound when there is none.
class IReadOnlyStoreCache {
 public:
  virtual ~IReadOnlyStoreCache() = default;

  // A later SetStoreContent doesn't reach a content that was already handed out, so fetch it again
  // after one.
  [[nodiscard]] virtual SharedStoreContent StoreContent() const = 0;
  [[nodiscard]] virtual IReadOnlyPendingOrders& PendingOrders() const = 0;
  [[nodiscard]] virtual const PricesBySku& LocalizedPrices() const = 0;
  [[nodiscard]] virtual Product GetProduct(const std::string& productId) const = 0;
  [[nodiscard]] virtual std::vector<Product> GetAllProducts() const = 0;
};

class IStoreCache : public IReadOnlyStoreCache {
 public:
  /// What is changed here shows in the content that was handed out.
  [[nodiscard]] virtual struct StoreContent& EditStoreContent() = 0;
  virtual void SetStoreContent(struct StoreContent content) = 0;
  virtual void SetPendingOrders(struct PendingOrders orders) = 0;
  virtual void SetLocalizedPrices(PricesBySku prices) = 0;
  /// Also below 0, and whether the supply is limited or not.
  virtual void DecreaseProductSupply(const std::string& productId) = 0;
};

class StoreCache final : public IStoreCache {
 public:
  [[nodiscard]] SharedStoreContent StoreContent() const override { return storeContent; }
  // Refers to the member itself, so a later SetPendingOrders changes what the reference shows.
  [[nodiscard]] IReadOnlyPendingOrders& PendingOrders() const override { return pendingOrders; }
  [[nodiscard]] const PricesBySku& LocalizedPrices() const override { return localizedPrices; }
  [[nodiscard]] Product GetProduct(const std::string& productId) const override;
  // A copy, so changes to the returned products don't reach the cache.
  [[nodiscard]] std::vector<Product> GetAllProducts() const override { return storeContent->Products; }
  [[nodiscard]] struct StoreContent& EditStoreContent() override { return *storeContent; }
  void SetStoreContent(struct StoreContent content) override;
  void SetPendingOrders(struct PendingOrders orders) override { pendingOrders = std::move(orders); }
  void SetLocalizedPrices(PricesBySku prices) override { localizedPrices = std::move(prices); }
  void DecreaseProductSupply(const std::string& productId) override;

  // Empty when the SKU has no price. Not in the interfaces, so callers need a StoreCache.
  [[nodiscard]] std::optional<LocalizedPrice> GetProductLocalizedPrice(const std::string& productSku) const;
  [[nodiscard]] std::size_t GetProductIndex(const std::string& productId) const;

 private:
  // Starts as an empty content and not as null, because the methods dereference it unchecked.
  std::shared_ptr<struct StoreContent> storeContent = std::make_shared<struct StoreContent>();
  // The word struct is needed, since the method PendingOrders hides the type's name in this class.
  struct PendingOrders pendingOrders;
  PricesBySku localizedPrices;
};

}  // namespace Corvana::Platform::Store
