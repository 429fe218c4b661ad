#pragma once

#include <string>

// The orders whose coins the player has. They are saved together with the coins, so that an order which the store
// delivers again, because the game ended before the transaction did, is not paid out twice.
namespace UI::CreditedOrders {

/// False when the order is already known. Orders without an id can't be told apart, and always count as new.
[[nodiscard]] bool TryAdd(const std::string& sku, const std::string& orderId);
/// Forgets an order that TryAdd has just added, whose coins are taken back.
void TakeBack(const std::string& sku, const std::string& orderId);

}  // namespace UI::CreditedOrders
