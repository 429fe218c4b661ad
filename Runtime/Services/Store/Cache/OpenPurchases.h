#pragma once

#include <optional>
#include <string>
#include <vector>

#include "API/Purchases/PurchaseError.h"
#include "base/JsonMapping.h"

namespace Corvana::Platform::Store {

/// Which product each real-money purchase was started for, by SKU, since the last payment of that SKU was given: two
/// products may share a SKU, and a payment that billing gives back without its payload tells only its SKU. A payment
/// with its payload names its product, and needs none of this. They are kept in the stored settings, since a payment
/// may arrive at a later start. Main thread only.
///
/// The phone's store holds at most one open transaction for each SKU, and refuses a purchase of the SKU while one is
/// open. The payment that arrives for a SKU is therefore that of the earliest purchase that billing left pending, or,
/// when billing answered none so, that of the purchase that was under way when the game ended. A guess all the same:
/// billing answers "pending" also for a purchase that it refused because an earlier one was pending.
class OpenPurchases {
 public:
  struct Purchase {
    std::string ProductId;
    /// Billing answered that its payment may still complete.
    bool IsPending = false;

    static constexpr auto Fields =
        std::tuple{Base::Key{"ProductId", &Purchase::ProductId}, Base::Key{"IsPending", &Purchase::IsPending}};
  };

  /// Has the purchase on disk, or returns false.
  [[nodiscard]] static bool Start(const std::string& sku, const std::string& productId);
  /// Billing failed the purchase started last for the SKU. Pending, its payment may come later. Cancelled by the
  /// player, the phone's store had opened its checkout, so no transaction of the SKU was open and no earlier payment
  /// can come. Otherwise it left no transaction open.
  static void Answered(const std::string& sku, Purchases::PurchaseErrorType failure);
  /// The product whose payment the phone's store holds for the SKU, when a purchase was started for it.
  [[nodiscard]] static std::optional<std::string> ProductOf(const std::string& sku);
  /// A payment of the SKU is being given, and its transaction is the only one that the SKU may have. Saved with the
  /// next write of the stored settings. Returns the purchases that it forgot, for Restore.
  [[nodiscard]] static std::vector<Purchase> Given(const std::string& sku);
  /// Takes back Given, when the payment could not be given after all.
  static void Restore(const std::string& sku, std::vector<Purchase> purchases);
};

}  // namespace Corvana::Platform::Store
