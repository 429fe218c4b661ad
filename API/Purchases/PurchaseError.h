/*
 * Pairs a kind of billing failure with a free-text reason, as the failure callbacks of purchases
 * receive it. Code can branch on the enum, while ToString joins the enumerator's name with the
 * reason for people to read.
 */
#pragma once

#include <string>

#include "base/Enum.h"

namespace Corvana::Platform::Purchases {

// Numbered by position, from AlreadyInitialized = 0 to PurchaseRestoreFailed = 9, so an insertion
// shifts the values after it.
enum class PurchaseErrorType {
  AlreadyInitialized,
  NotInitialized,
  FailedToInitialize,
  ProductsRetrievalFailed,
  UserCanceled,
  ProductNotLoaded,
  // Also the answer to a purchase started while another waits, so it does not prove that the store
  // declined a payment.
  PaymentFailed,
  /// The payment may still complete; it then arrives through PendingPurchaseSucceeded.
  PurchasePending,
  ProductAlreadyOwned,
  PurchaseRestoreFailed,
};

constexpr auto NamesOf(PurchaseErrorType) {
  using enum PurchaseErrorType;
  return Base::EnumNames<PurchaseErrorType>({{AlreadyInitialized, "AlreadyInitialized"},
                                             {NotInitialized, "NotInitialized"},
                                             {FailedToInitialize, "FailedToInitialize"},
                                             {ProductsRetrievalFailed, "ProductsRetrievalFailed"},
                                             {UserCanceled, "UserCanceled"},
                                             {ProductNotLoaded, "ProductNotLoaded"},
                                             {PaymentFailed, "PaymentFailed"},
                                             {PurchasePending, "PurchasePending"},
                                             {ProductAlreadyOwned, "ProductAlreadyOwned"},
                                             {PurchaseRestoreFailed, "PurchaseRestoreFailed"}});
}

struct PurchaseError {
  // Empty braces give AlreadyInitialized, as no enumerator means success. Success is told by an
  // absent PurchaseError, as in PurchasesInitialized.
  PurchaseErrorType Error{};
  std::string Reason{};

  [[nodiscard]] std::string ToString() const;

  // The reason counts too: two PaymentFailed errors with different reasons are unequal.
  bool operator==(const PurchaseError&) const = default;
};

}  // namespace Corvana::Platform::Purchases
