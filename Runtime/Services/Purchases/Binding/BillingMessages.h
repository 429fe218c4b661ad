#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Runtime/Services/Purchases/Binding/IPurchasesNativeBinding.h"

// The texts in which the Java side answers. Each parser yields nothing for a malformed one.
namespace Corvana::Platform::Purchases {

struct PurchaseEventArgs {
  bool Success = false;
  std::optional<PurchaseErrorType> Error;
  std::string ErrorMessage;
};

/// How a purchase ended. A failure names no product.
struct TransactionEventArgs : PurchaseEventArgs {
  std::string Sku{};
  std::string OrderId{};
  Base::TextMap Payload{};

  /// A failure without a type of its own.
  [[nodiscard]] static TransactionEventArgs Failure(std::string message) {
    return {{.ErrorMessage = std::move(message)}};
  }

  [[nodiscard]] Purchase ToPurchase() const { return {Sku, OrderId, Payload}; }
  [[nodiscard]] PurchaseError ToError() const {
    return {Error.value_or(PurchaseErrorType::PaymentFailed), ErrorMessage};
  }
};

struct RestoreEventArgs : PurchaseEventArgs {
  std::vector<RestoredPurchase> RestoredPurchases;

  static constexpr auto Fields = std::tuple{Base::Key{"Success", &RestoreEventArgs::Success},
                                            Base::Key{"ErrorMessage", &RestoreEventArgs::ErrorMessage},
                                            Base::Key{"RestoredPurchases", &RestoreEventArgs::RestoredPurchases}};
};

/// "sku;order id", and then, where the store keeps it, ";" and the purchase's payload as a JSON object. A payload that
/// doesn't read counts as none.
[[nodiscard]] std::optional<TransactionEventArgs> ParsePurchaseSuccess(std::string_view text);
/// "RESULT_NAME;reason"
[[nodiscard]] std::optional<TransactionEventArgs> ParsePurchaseError(std::string_view text);
[[nodiscard]] std::optional<RestoreEventArgs> ParseRestoreResult(std::string_view json);

}  // namespace Corvana::Platform::Purchases
