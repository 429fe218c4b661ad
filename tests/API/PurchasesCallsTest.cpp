/*
 * Checks which overloads of Buy and BuyAndReplace a callable selects: the current ones that hand
 * it the purchase, or the deprecated ones that don't. A small billing implementation answers
 * inside the call, so the tests can look at the outcome at once.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "API/Purchases/IPurchases.h"

namespace Corvana::Platform::Purchases {
namespace {

/// Billing that pays every purchase at once, with an order id that tells which SKU it replaced.
class PayingBilling final : public IPurchases {
 public:
  Base::Subscription PendingPurchaseSucceeded(Callback<Purchase> /*handler*/) override { return {}; }

  void BuyAndReplace(const PurchaseParams& params, const std::optional<std::string>& replacedSku,
                     Callback<Purchase> onSuccess, Callback<PurchaseError> /*onFailure*/) override {
    // Buy arrives here without a replaced SKU and so gets the order id "for nothing".
    Notify(onSuccess, Purchase{.Sku = params.Sku, .OrderId = "for " + replacedSku.value_or("nothing")});
  }

  void RestorePurchases(Callback<std::vector<Purchase>> /*onSuccess*/, Callback<PurchaseError> /*onFailure*/) override {
  }
  [[nodiscard]] std::optional<std::vector<Product>> GetProductsList() const override { return std::nullopt; }
  [[nodiscard]] bool IsInitialized() const override { return true; }
};

TEST(PurchasesCallsTest, ACallableThatTakesThePurchaseIsGivenIt) {
  PayingBilling paying;
  // Calls go through the interface because the override of BuyAndReplace hides the base's other
  // overloads of that name.
  IPurchases& billing = paying;
  std::vector<std::string> heard;
  // Generic lambdas fit both the current forms and, taking any arguments, the deprecated ones.
  const auto keep = [&heard](const auto&... purchase) { (heard.push_back(purchase.OrderId), ...); };
  const auto ignore = [](const auto&...) {};

  billing.Buy({.Sku = "coins_100"}, keep, ignore);
  billing.BuyAndReplace({.Sku = "gold"}, "silver", keep, ignore);
  billing.Buy({.Sku = "coins_100"}, [&heard](const Purchase& purchase) { heard.push_back(purchase.Sku); }, nullptr);
  // Empty callbacks must be accepted; this purchase adds nothing to the list.
  billing.Buy({.Sku = "coins_100"}, nullptr, nullptr);

  // Had a deprecated form been chosen, the generic lambda would have received no arguments and
  // recorded nothing, so the first two entries would be missing.
  EXPECT_EQ(heard, (std::vector<std::string>{"for nothing", "for silver", "coins_100"}));
}

TEST(PurchasesCallsTest, ACallableWithoutThePurchaseStillGoesToTheDeprecatedForms) {
  PayingBilling paying;
  IPurchases& billing = paying;
  int paid = 0;
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wdeprecated-declarations"
  billing.Buy({.Sku = "coins_100"}, [&paid] { ++paid; }, nullptr);
  // Wrapped explicitly in a callback without arguments, where the line above passes a bare lambda;
  // both must be called.
  billing.BuyAndReplace({.Sku = "gold"}, "silver", Callback<>([&paid] { ++paid; }), nullptr);
#pragma clang diagnostic pop

  EXPECT_EQ(paid, 2);
}

}  // namespace
}  // namespace Corvana::Platform::Purchases
