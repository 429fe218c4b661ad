#include "Runtime/Services/Purchases/ProductsCache.h"

#include "engine/storage/StoredJson.h"

namespace Corvana::Platform::Purchases::ProductsCache {
namespace {

constexpr std::string_view ProductsKey = "com.platform.purchases.cache.products";

}  // namespace

std::optional<std::vector<Product>> GetProducts() {
  auto& settings = Engine::StoredSettings::Current();
  if (settings.GetText(ProductsKey).value_or("").empty()) return std::nullopt;
  return Engine::ReadStoredJson<std::vector<Product>>(settings, ProductsKey).value_or(std::vector<Product>());
}

void SaveProducts(const std::vector<Product>& products) {
  Engine::StoredSettings::Current().Set(ProductsKey, Base::ToJsonText(products));
}

}  // namespace Corvana::Platform::Purchases::ProductsCache
