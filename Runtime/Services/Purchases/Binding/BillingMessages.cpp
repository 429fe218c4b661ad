/*
 * Parses the texts of the billing messages into event arguments, with nullopt for what can't be
 * used. Purchase answers are split at semicolons, and restore results are read as JSON.
 */
#include "Runtime/Services/Purchases/Binding/BillingMessages.h"

namespace Corvana::Platform::Purchases {
namespace {

enum class PurchaseResult {
  SUCCESS,
  SKU_INVALID,
  FAILED,
  PRODUCT_ALREADY_OWNED,
  RECEIPT_INVALID,
  USER_CANCELED,
  PURCHASE_PENDING
};

constexpr auto NamesOf(PurchaseResult) {
  using enum PurchaseResult;
  return Base::EnumNames<PurchaseResult>({{SUCCESS, "SUCCESS"},
                                          {SKU_INVALID, "SKU_INVALID"},
                                          {FAILED, "FAILED"},
                                          {PRODUCT_ALREADY_OWNED, "PRODUCT_ALREADY_OWNED"},
                                          {RECEIPT_INVALID, "RECEIPT_INVALID"},
                                          {USER_CANCELED, "USER_CANCELED"},
                                          {PURCHASE_PENDING, "PURCHASE_PENDING"}});
}

PurchaseErrorType ErrorTypeOf(PurchaseResult result) {
  switch (result) {
    case PurchaseResult::PRODUCT_ALREADY_OWNED: return PurchaseErrorType::ProductAlreadyOwned;
    case PurchaseResult::PURCHASE_PENDING: return PurchaseErrorType::PurchasePending;
    case PurchaseResult::USER_CANCELED: return PurchaseErrorType::UserCanceled;
    // SKU_INVALID, FAILED and RECEIPT_INVALID have no type of their own and end up here, as does
    // SUCCESS if it comes as an error.
    default: return PurchaseErrorType::PaymentFailed;
  }
}

}  // namespace

std::optional<TransactionEventArgs> ParsePurchaseSuccess(std::string_view text) {
  const auto fields = Base::Split(text, ';');
  // The order id may be empty, but a blank sku makes the whole text malformed.
  if (fields.size() < 2 || Base::IsBlank(fields[0])) return std::nullopt;
  TransactionEventArgs answer{{.Success = true}, std::string(fields[0]), std::string(fields[1])};
  // The payload's own texts may hold the separator.
  const auto payloadAt = static_cast<std::size_t>(fields[1].data() + fields[1].size() - text.data()) + 1;
  // The offset is that of the character after the second separator: in "sku1;o1;{}" the order id
  // ends at 7, so the payload starts at 8. For "sku1;o1" the offset 8 lies past the size 7, and
  // the payload stays empty.
  if (payloadAt < text.size()) {
    try {
      answer.Payload = Base::FromJsonText<Base::TextMap>(text.substr(payloadAt));
    } catch (const Base::JsonError&) {
      // The purchase itself is still reported, since only its payload failed to read.
      answer.Payload = {};
    }
  }
  return answer;
}

std::optional<TransactionEventArgs> ParsePurchaseError(std::string_view text) {
  const auto fields = Base::Split(text, ';');
  const auto result = Base::ParseEnum<PurchaseResult>(fields[0]);
  if (fields.size() < 2 || !result) return std::nullopt;
  // "USER_CANCELED;closed" gives UserCanceled with the message "closed". Success keeps its default
  // of false.
  return TransactionEventArgs{{.Error = ErrorTypeOf(*result), .ErrorMessage = std::string(fields[1])}};
}

std::optional<RestoreEventArgs> ParseRestoreResult(std::string_view json) {
  try {
    return Base::FromJsonText<RestoreEventArgs>(json);
  } catch (const Base::JsonError&) {
    return std::nullopt;
  }
}

}  // namespace Corvana::Platform::Purchases
