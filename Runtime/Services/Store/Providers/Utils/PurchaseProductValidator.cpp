/*
 * Looks a product up in the cache and turns a missing or sold-out one into an error value, so that
 * callers needn't catch.
 */
#include "Runtime/Services/Store/Providers/Utils/PurchaseProductValidator.h"

#include <utility>

#include "API/Store/Errors.h"

namespace Corvana::Platform::Store::PurchaseProductValidator {

Validation Validate(const IReadOnlyStoreCache& cache, const std::string& productId) {
  try {
    Product product = cache.GetProduct(productId);
    // The supply counts only where it is limited; an unlimited product passes even with 0.
    if (product.IsSupplyLimited && product.Supply <= 0) return {.Error = Errors::ProductSupplyLimitReached};
    return {.Product = std::move(product)};
  } catch (const ProductNotFound&) {
    return {.Error = Errors::ProductNotFound};
  }
}

}  // namespace Corvana::Platform::Store::PurchaseProductValidator
