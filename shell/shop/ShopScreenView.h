#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shell/screens/ScreenView.h"
#include "shell/shop/ShopItems.h"

namespace UI {

class ShopScreenView : public PlayerScreenView {
 public:
  static constexpr int FullLifePrice = 900;

  /// Offers beyond the last slot are not shown.
  ShopScreenView(Engine::Text& coinsLabel, std::vector<ShopSKUItem*> coinsSKUItems, ShopCoinItem& fullLifeItem)
      : coinsLabel(coinsLabel), coinsSKUItems(std::move(coinsSKUItems)), fullLifeItem(fullLifeItem) {}

  /// What a slot shows, given the price of its product in the phone's store.
  [[nodiscard]] static std::string PriceText(const std::optional<std::string>& storePrice);

  static void PurchaseSKU(const std::string& configSKU);
  static Engine::Task<> ConfirmFullLifePurchase();

  // A payment can end at any time, so these two work whatever is on the screen.

  /// Credits the pack, and writes the coins to disk before it returns. A SKU without an offer is logged.
  static void OnSuccessPurchase(std::string_view sku);
  static void OnFailPurchase();

 private:
  void Refresh() override;

  Engine::Text& coinsLabel;
  std::vector<ShopSKUItem*> coinsSKUItems;
  ShopCoinItem& fullLifeItem;
};

}  // namespace UI
