#pragma once

#include <functional>
#include <optional>
#include <string>

#include "API/Store/Order.h"

namespace Corvana::Platform::Store {

/// The real-money orders whose content the app's giver has had, by transaction id, so that a payment which the phone's
/// store delivers again, or an order that is still pending on the service, is not given twice. They are kept in the
/// stored settings, where the app's own data may be saved in the same write. Main thread only.
class DeliveredOrders {
 public:
  /// Calls `give`, unless the order was delivered before (orders without an id can't be told apart, and always count
  /// as new), and has the order's record on disk when it returns. The record is set before `give` runs, so that the
  /// content and the record reach the stored settings in the same write. Throws what `give` throws, which takes the
  /// record back, or std::runtime_error when the record can't be saved.
  static void Deliver(IReadOnlyIapOrder& order, const std::function<void()>& give);

  /// The product that a delivered order was given as.
  [[nodiscard]] static std::optional<std::string> ProductOf(const std::string& transactionId);

  /// The phone's store delivers the order, whether given or not: every other order of its SKU has its transaction
  /// finished.
  static void Paid(IReadOnlyIapOrder& order);

  /// Once the service has the claim and the transaction is finished, the order is kept only among the latest few.
  static void Claimed(const std::string& transactionId);
};

}  // namespace Corvana::Platform::Store
