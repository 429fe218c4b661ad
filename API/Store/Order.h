#pragma once

#include <string>
#include <vector>

namespace Corvana::Platform::Store {

struct Order {
  std::string Id{};
  std::string ProductId{};
  bool IsClaimed = false;

  bool operator==(const Order&) const = default;
};

/// Paid with real money.
struct IapOrder : Order {
  std::string TransactionId{};
  std::string Sku{};

  bool operator==(const IapOrder&) const = default;
};

/// Paid with virtual currencies.
struct MetagameOrder : Order {};

/// The orders that are not yet claimed.
struct PendingOrders {
  std::vector<IapOrder> IapOrders{};
  std::vector<MetagameOrder> MetagameOrders{};

  [[nodiscard]] const std::vector<IapOrder>& GetIapOrders() const { return IapOrders; }
  [[nodiscard]] const std::vector<MetagameOrder>& GetMetagameOrders() const { return MetagameOrders; }
};

using IReadOnlyOrder = const Order;
using IReadOnlyIapOrder = const IapOrder;
using IReadOnlyMetagameOrder = const MetagameOrder;
using IReadOnlyPendingOrders = const PendingOrders;

}  // namespace Corvana::Platform::Store
