#include "shell/shop/CreditedOrders.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/JsonMapping.h"
#include "base/OrderedMap.h"
#include "base/Text.h"
#include "engine/storage/StoredRecord.h"
#include "engine/storage/StoredSettings.h"

namespace UI::CreditedOrders {
namespace {

/// The latest orders.
constexpr std::string_view Key = "CreditedOrders";
/// The latest order of each SKU, which is never forgotten: its transaction may still be open, however many orders of
/// other SKUs follow. The store keeps at most one open transaction for each product, so an order is finished once
/// another of its SKU has come.
const Engine::StoredRecord Latest("CreditedOrdersBySku");
// Billing's own messages are cut at this letter, so no order id holds it.
constexpr char Separator = ';';
constexpr std::size_t MostKept = 32;

using LatestOrders = Base::OrderedMap<std::string>;

LatestOrders LoadLatest() { return Latest.Read<LatestOrders>().Value.value_or(LatestOrders()); }

}  // namespace

bool TryAdd(const std::string& sku, const std::string& orderId) {
  if (orderId.empty()) return true;
  auto& settings = Engine::StoredSettings::Current();
  const std::string stored = settings.GetText(Key).value_or("");
  auto orders = stored.empty() ? std::vector<std::string_view>() : Base::Split(stored, Separator);
  LatestOrders latest = LoadLatest();
  const bool isLatest = std::ranges::any_of(latest, [&orderId](const auto& entry) { return entry.second == orderId; });
  if (isLatest || std::ranges::find(orders, orderId) != orders.end()) return false;

  orders.insert(orders.begin(), orderId);
  orders.resize(std::min(orders.size(), MostKept));
  settings.Set(Key, fmt::to_string(fmt::join(orders, {&Separator, 1})));
  latest.Set(sku, orderId);
  Latest.Write(latest);
  return true;
}

void TakeBack(const std::string& sku, const std::string& orderId) {
  if (orderId.empty()) return;
  auto& settings = Engine::StoredSettings::Current();
  const std::string stored = settings.GetText(Key).value_or("");
  auto orders = stored.empty() ? std::vector<std::string_view>() : Base::Split(stored, Separator);
  std::erase(orders, orderId);
  settings.Set(Key, fmt::to_string(fmt::join(orders, {&Separator, 1})));
  // The order before it of the SKU is finished, now that this one has come.
  LatestOrders latest = LoadLatest();
  if (const std::string* const last = latest.Find(sku); last && *last == orderId) latest.Remove(sku);
  Latest.Write(latest);
}

}  // namespace UI::CreditedOrders
