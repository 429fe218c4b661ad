#include "Runtime/Services/Purchases/ProductsCache.h"

#include "base/Console.h"
#include "engine/storage/StoredSettings.h"

namespace Corvana::Platform::Purchases::ProductsCache {
namespace {

constexpr std::string_view ProductsKey = "com.platform.purchases.cache.products";

}  // namespace

std::optional<std::vector<Product>> GetProducts() {
  const std::string text = Engine::StoredSettings::Current().GetText(ProductsKey).value_or("");
  if (text.empty()) return std::nullopt;
  try {
    return Base::FromJsonText<std::vector<Product>>(text);
  } catch (const Base::JsonError& error) {
    Base::Console::Warning("Purchases: the stored product list is damaged: {}", error.what());
    return std::vector<Product>();
  }
}

void SaveProducts(const std::vector<Product>& products) {
  Engine::StoredSettings::Current().Set(ProductsKey, Base::ToJsonText(products));
}

}  // namespace Corvana::Platform::Purchases::ProductsCache
