#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "API/Core/Callback.h"
#include "API/Purchases/Product.h"
#include "API/Purchases/PurchaseError.h"

namespace Corvana::Platform {

struct ProductConfiguration {
  std::string Sku{};
  Purchases::ProductType ProductType{};
};

/// The texts of a dialog that Android does not show.
struct RetryPopupConfig final {
  std::string Title = "Retry purchase";
  std::string Message = "Purchase was not completed due to an internal error. Please try again.";
  std::string RetryButtonTitle = "Try again";
  std::string CancelButtonTitle = "Cancel";

  [[nodiscard]] std::string ToString() const;
};

struct PurchasesOptions {
  /// Of a repeated SKU the first counts.
  std::vector<ProductConfiguration> ProductConfigs{};
  /// Is given nothing when billing is ready, and otherwise the reason why not, also when billing could not be built.
  Callback<std::optional<Purchases::PurchaseError>> PurchasesInitialized{};
  Platform::RetryPopupConfig RetryPopupConfig{};
  /// Has no effect on Android.
  std::int32_t StartPurchaseTimeoutInSeconds = 0;
};

}  // namespace Corvana::Platform
