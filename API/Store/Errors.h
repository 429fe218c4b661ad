#pragma once

#include <string_view>

#include "API/Core/Error.h"

namespace Corvana::Platform::Store::Errors {

// A request that fails has the code "ResponseError" instead.
inline const Error NotInitialized{"NotInitialized", "Store is not initialized yet", {}};
inline const Error AlreadyInitialized{"AlreadyInitialized", "Store is already initialized", {}};
inline const Error InsufficientCurrencies{
    "InsufficientCurrencies", "Player has insufficient currencies to complete the purchase", {}};
inline const Error CurrencyConversionFailed{"CurrencyConversionFailed", "Currency conversion has failed", {}};
inline const Error CurrencyConversionDeclined{"CurrencyConversionDeclined", "Currency conversion was declined", {}};
inline const Error UnrecognizedSource{"UnrecognizedSource", "Purchase source is not supported", {}};
inline const Error PurchaseDeclined{"PurchaseDeclined", "Purchase was declined by the player", {}};
inline const Error ProductNotFound{"ProductNotFound", "Product was not found", {}};
inline const Error ProductSupplyLimitReached{
    "ProductSupplyLimitReached", "Product reached its supply limit and can not be purchased again", {}};
inline const Error SubscriptionsNotSupported{"SubscriptionsNotSupported", "Subscriptions are not supported yet", {}};
inline const Error ConcurrentIapPurchaseNotAllowed{
    "ConcurrentIapPurchaseNotAllowed", "Another IAP is being processed, concurrent IAPs are not allowed", {}};
inline const Error PurchaseFailed{"PurchaseFailed", "Purchase has failed", {}};

/// The metadata, set to true, of a real-money purchase that failed after its content was given: the player paid and
/// has the content, and only the order's claim is left (ClaimPendingOrders settles it).
inline constexpr std::string_view ContentGivenKey = "contentGiven";

}  // namespace Corvana::Platform::Store::Errors
