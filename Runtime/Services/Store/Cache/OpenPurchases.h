#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Corvana::Platform::Store {

/// Which product each real-money purchase was started for, by SKU, since the last payment of that SKU was given: the
/// phone's store tells only the SKU of a payment, and two products may share one. They are kept in the stored settings,
/// since a payment may arrive at a later start. Main thread only.
///
/// The phone's store holds at most one open transaction for each SKU, and refuses a purchase of the SKU while one is
/// open. The payment that arrives for a SKU is therefore that of the earliest purchase which billing did not refuse.
class OpenPurchases {
 public:
  /// Has the purchase on disk, or returns false.
  [[nodiscard]] static bool Start(const std::string& sku, const std::string& productId);
  /// Billing refused the purchase started last for the SKU, which left no transaction open.
  static void Refused(const std::string& sku);
  /// The product whose payment the phone's store holds for the SKU, when a purchase was started for it.
  [[nodiscard]] static std::optional<std::string> ProductOf(const std::string& sku);
  /// A payment of the SKU is being given, and its transaction is the only one that the SKU may have. Saved with the
  /// next write of the stored settings. Returns the products that it forgot, for Restore.
  [[nodiscard]] static std::vector<std::string> Given(const std::string& sku);
  /// Takes back Given, when the payment could not be given after all.
  static void Restore(const std::string& sku, std::vector<std::string> products);
};

}  // namespace Corvana::Platform::Store
