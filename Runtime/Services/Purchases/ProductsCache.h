#pragma once

#include <optional>
#include <vector>

#include "API/Purchases/Product.h"

// The last product list, so that a later start can show prices before billing is ready.
namespace Corvana::Platform::Purchases::ProductsCache {

/// Nothing when no list was ever stored. A damaged one is set aside and counts as empty.
[[nodiscard]] std::optional<std::vector<Product>> GetProducts();
void SaveProducts(const std::vector<Product>& products);

}  // namespace Corvana::Platform::Purchases::ProductsCache
