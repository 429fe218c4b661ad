/*
 * Finds products by a linear search over the current content, on which both reading a product and
 * lowering its supply rely.
 */
#include "Runtime/Services/Store/Cache/StoreCache.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Corvana::Platform::Store {

Product StoreCache::GetProduct(const std::string& productId) const {
  return storeContent->Products[GetProductIndex(productId)];
}

void StoreCache::SetStoreContent(struct StoreContent content) {
  // A new object, so whoever holds the earlier content keeps it unchanged.
  storeContent = std::make_shared<struct StoreContent>(std::move(content));
}

void StoreCache::DecreaseProductSupply(const std::string& productId) {
  std::int32_t& supply = storeContent->Products[GetProductIndex(productId)].Supply;
  // Stops at the smallest 32-bit value, since decrementing that would be signed overflow, which is
  // undefined behaviour.
  if (supply > std::numeric_limits<std::int32_t>::min()) --supply;
}

std::optional<LocalizedPrice> StoreCache::GetProductLocalizedPrice(const std::string& productSku) const {
  const LocalizedPrice* const price = localizedPrices.Find(productSku);
  return price ? std::optional(*price) : std::nullopt;
}

std::size_t StoreCache::GetProductIndex(const std::string& productId) const {
  const auto& products = storeContent->Products;
  const auto product = std::ranges::find(products, productId, &Product::Id);
  if (product == products.end()) throw ProductNotFound(productId);
  return product - products.begin();
}

}  // namespace Corvana::Platform::Store
