#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "Runtime/Services/Purchases/Binding/IPurchasesNativeBinding.h"

// The texts in which the Java side answers. Each parser yields nothing for a malformed one.
namespace Corvana::Platform::Purchases {

struct RestoreEventArgs {
  bool Success = false;
  std::vector<RestoredPurchase> RestoredPurchases;

  static constexpr auto Fields = std::tuple{Base::Key{"Success", &RestoreEventArgs::Success},
                                            Base::Key{"RestoredPurchases", &RestoreEventArgs::RestoredPurchases}};
};

/// "sku;order id"
[[nodiscard]] std::optional<Purchase> ParsePurchaseSuccess(std::string_view text);
/// "RESULT_NAME;reason"
[[nodiscard]] std::optional<PurchaseError> ParsePurchaseError(std::string_view text);
[[nodiscard]] std::optional<RestoreEventArgs> ParseRestoreResult(std::string_view json);

}  // namespace Corvana::Platform::Purchases
