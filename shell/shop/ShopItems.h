#pragma once

#include <string_view>

#include "engine/ui/Widgets.h"

namespace UI {

/// What the shop's two kinds of offer share: a price, and something that a tap does.
class ShopItem : public Engine::Component {
 public:
  void OnClick() const;

  /// An offer that can't be had now looks so, and can't be pressed.
  void SetAvailable(bool isAvailable);

 protected:
  explicit ShopItem(Engine::Text& priceLabel) : priceLabel(priceLabel) {}

  void Offer(std::string_view price, Engine::Job click);

 private:
  Engine::Text& priceLabel;
  Engine::Job onClick;
};

/// A pack of coins, for money.
class ShopSKUItem : public ShopItem {
 public:
  ShopSKUItem(Engine::Text& priceLabel, Engine::Text& amountLabel) : ShopItem(priceLabel), amountLabel(amountLabel) {}

  void Setup(std::string_view price, int amount, Engine::Job click);

 private:
  Engine::Text& amountLabel;
};

/// Something for coins.
class ShopCoinItem : public ShopItem {
 public:
  ShopCoinItem(Engine::Text& priceLabel, Engine::Text& whatLabel) : ShopItem(priceLabel), whatLabel(whatLabel) {}

  void Setup(int price, std::string_view what, Engine::Job click);

 private:
  Engine::Text& whatLabel;
};

}  // namespace UI
