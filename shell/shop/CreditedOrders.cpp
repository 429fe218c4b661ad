#include "shell/shop/CreditedOrders.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/Text.h"
#include "engine/storage/StoredSettings.h"

namespace UI::CreditedOrders {
namespace {

constexpr std::string_view Key = "CreditedOrders";
// Billing's own messages are cut at this letter, so no order id holds it.
constexpr char Separator = ';';
// A store keeps at most one open transaction for each product.
constexpr std::size_t MostKept = 32;

}  // namespace

bool TryAdd(const std::string& orderId) {
  if (orderId.empty()) return true;
  auto& settings = Engine::StoredSettings::Current();
  const std::string stored = settings.GetText(Key).value_or("");
  auto orders = stored.empty() ? std::vector<std::string_view>() : Base::Split(stored, Separator);
  if (std::ranges::find(orders, orderId) != orders.end()) return false;

  orders.insert(orders.begin(), orderId);
  orders.resize(std::min(orders.size(), MostKept));
  settings.Set(Key, fmt::to_string(fmt::join(orders, {&Separator, 1})));
  return true;
}

}  // namespace UI::CreditedOrders
