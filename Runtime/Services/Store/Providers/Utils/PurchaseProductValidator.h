#pragma once

#include <optional>
#include <string>

#include "API/Core/Error.h"
#include "Runtime/Services/Store/Cache/StoreCache.h"

namespace Corvana::Platform::Store::PurchaseProductValidator {

/// Holds one of the two.
struct Validation {
  std::optional<struct Product> Product;
  std::optional<struct Error> Error;
};

/// The catalogue's product of that id, unless it is missing or sold out.
[[nodiscard]] Validation Validate(const IReadOnlyStoreCache& cache, const std::string& productId);

}  // namespace Corvana::Platform::Store::PurchaseProductValidator
