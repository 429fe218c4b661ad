#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "API/Purchases/IPurchases.h"
#include "shell/screens/ScreenView.h"
#include "shell/shop/ShopItems.h"

namespace UI {

class ShopScreenView : public PlayerScreenView {
 public:
  static constexpr int FullLifePrice = 900;

  /// Offers beyond the last slot are not shown.
  ShopScreenView(Engine::Text& coinsLabel, std::vector<ShopSKUItem*> coinsSKUItems, ShopCoinItem& fullLifeItem)
      : coinsLabel(coinsLabel), coinsSKUItems(std::move(coinsSKUItems)), fullLifeItem(fullLifeItem) {}

  static void PurchaseSKU(const std::string& configSKU);
  /// Refills the lives for coins, while one is missing.
  static Engine::Task<> ConfirmFullLifePurchase();

  // A payment can end at any time, so these two work whatever is on the screen.

  /// Credits the pack, once for each order, and returns when the coins are on disk. Otherwise it throws, which leaves
  /// the transaction open for the next start.
  static void OnSuccessPurchase(const Corvana::Platform::Purchases::Purchase& purchase);
  static void OnFailPurchase(const Corvana::Platform::Purchases::PurchaseError& error);

 private:
  void Refresh() override;

  /// Whether the purchase that the shop started last waits for billing's answer, as long as billing holds it.
  static inline std::weak_ptr<bool> checkout;

  Engine::Text& coinsLabel;
  std::vector<ShopSKUItem*> coinsSKUItems;
  ShopCoinItem& fullLifeItem;
};

}  // namespace UI
