#include "Runtime/Services/Purchases/ProductsCache.h"

#include "engine/storage/StoredRecord.h"

namespace Corvana::Platform::Purchases::ProductsCache {
namespace {

const Engine::StoredRecord Products("com.platform.purchases.cache.products");

}  // namespace

std::optional<std::vector<Product>> GetProducts() {
  auto stored = Products.Read<std::vector<Product>>();
  // A damaged list was there: it is kept aside, and counts as one that holds nothing.
  if (stored.Outcome == Base::Found::SetAside) return std::vector<Product>();
  return std::move(stored.Value);
}

void SaveProducts(const std::vector<Product>& products) { Products.Write(products); }

}  // namespace Corvana::Platform::Purchases::ProductsCache
