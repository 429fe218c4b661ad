/*
 * Reads a product catalogue from the deployment settings and keeps the orders in memory and, given
 * a folder, in a JSON file. Open checks the catalogue before it constructs the store. Put and
 * Remove build a changed copy of the orders and pass it to Save.
 */
#include "device/SandboxStore.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "base/Files.h"

namespace Device {
namespace {

using Catalogue = std::vector<SandboxStore::Product>;
using Books = std::vector<SandboxStore::Order>;

[[noreturn]] void Reject(std::string_view reason) {
  throw std::runtime_error(fmt::format("The setting \"SandboxStore\" must be null or a list of products: {}.", reason));
}

// Rejects at the first fault. The index counts from 0, so a bad second product is reported as
// $[1].
void Check(const Catalogue& catalogue) {
  for (std::size_t index = 0; const auto& [sku, name, price, micros, currency] : catalogue) {
    if (Base::IsBlank(sku) || Base::IsBlank(price)) Reject(fmt::format("$[{}] needs a \"Sku\" and a \"Price\"", index));
    if (micros < 0) Reject(fmt::format("$[{}] has a negative \"PriceMicros\"", index));
    // They separate the fields and the entries of the product list.
    if (fmt::format("{}{}{}{}", sku, name, price, currency).find_first_of(";|") != std::string::npos) {
      Reject(fmt::format("$[{}] has a text with ';' or '|'", index));
    }
    ++index;
  }
}

std::optional<Catalogue> ReadCatalogue(const Engine::DeploymentSettings& settings) {
  try {
    return settings.Get<std::optional<Catalogue>>("SandboxStore");
  } catch (const Base::JsonError& error) {
    // Reject never returns, so this path needs no value.
    Reject(error.what());
  }
}

}  // namespace

std::optional<SandboxStore> SandboxStore::Open(const Engine::DeploymentSettings& settings,
                                               const std::optional<std::filesystem::path>& folder) {
  auto catalogue = ReadCatalogue(settings);
  if (!catalogue) return std::nullopt;
  Check(*catalogue);
  return SandboxStore(std::move(*catalogue), folder);
}

SandboxStore::SandboxStore(std::vector<Product> catalogue, const std::optional<std::filesystem::path>& folder)
    : catalogue(std::move(catalogue)) {
  if (!folder) return;
  file = std::make_unique<const Base::StoredFile>(*folder / "sandbox_store.json", Base::Folder::IsMade);
  auto stored = file->Read([](const std::string& text) { return std::optional(Base::FromJsonText<Books>(text)); });
  if (stored.Value) orders = std::move(*stored.Value);
}

// Points into the catalogue, which no method changes after construction. The pointer must not
// outlive it.
const SandboxStore::Product* SandboxStore::FindProduct(std::string_view sku) const {
  const auto found = std::ranges::find(catalogue, sku, &Product::Sku);
  return found == catalogue.end() ? nullptr : &*found;
}

// Gives a copy, because Put and Remove replace the whole list and would leave a pointer dangling.
std::optional<SandboxStore::Order> SandboxStore::FindOrder(std::string_view sku) const {
  const auto found = std::ranges::find(orders, sku, &Order::Sku);
  return found == orders.end() ? std::nullopt : std::optional(*found);
}

// Taking out the SKU's old order first keeps one at most. The new one goes to the end: putting B
// into [A, B, C] leaves [A, C, B].
void SandboxStore::Put(const Order& order) {
  auto changed = OrdersWithout(order.Sku);
  changed.push_back(order);
  Save(std::move(changed));
}

void SandboxStore::Remove(std::string_view sku) { Save(OrdersWithout(sku)); }

std::vector<SandboxStore::Order> SandboxStore::OrdersWithout(std::string_view sku) const {
  auto others = orders;
  std::erase_if(others, [sku](const Order& order) { return order.Sku == sku; });
  return others;
}

void SandboxStore::Save(std::vector<Order> changed) {
  // The file comes first: when Replace throws, the orders in memory stay as they were.
  if (file) file->Replace(Base::ToJsonText(changed));
  orders = std::move(changed);
}

}  // namespace Device
