/*
 * Keeps the purchases started for each SKU in one stored record. Each method loads the whole
 * record, and those that change it write their copy back, so two changes must not overlap. Start
 * appends, Answered settles the newest purchase, ProductOf only reads, and Given empties a SKU's
 * list, which Restore can put back. Only Start also flushes the settings.
 */
#include "Runtime/Services/Store/Cache/OpenPurchases.h"

#include <algorithm>
#include <utility>

#include "base/OrderedMap.h"
#include "engine/storage/StoredRecord.h"
#include "engine/storage/StoredSettings.h"

namespace Corvana::Platform::Store {
namespace {

constexpr std::string_view Key = "com.platform.store.open_purchases";

/// For each SKU, its purchases, the earliest first.
using Record = Base::OrderedMap<std::vector<OpenPurchases::Purchase>>;

Record Load() { return Engine::StoredRecord(Key).Read<Record>().Value.value_or(Record()); }

void Save(const Record& record) { Engine::StoredRecord(Key).Write(record); }

}  // namespace

bool OpenPurchases::Start(const std::string& sku, const std::string& productId) {
  Record record = Load();
  record[sku].push_back({.ProductId = productId});
  Save(record);
  return Engine::StoredSettings::Current().Flush();
}

// With A pending and B started after it, an ordinary failure drops B and keeps A, a cancel drops
// both, and a pending answer marks B.
void OpenPurchases::Answered(const std::string& sku, Purchases::PurchaseErrorType failure) {
  Record record = Load();
  std::vector<Purchase>* const purchases = record.Find(sku);
  if (!purchases || purchases->empty()) return;
  if (failure == Purchases::PurchaseErrorType::PurchasePending) {
    purchases->back().IsPending = true;
  } else if (failure == Purchases::PurchaseErrorType::UserCanceled) {
    record.Remove(sku);
  } else {
    purchases->pop_back();
    if (purchases->empty()) record.Remove(sku);
  }
  Save(record);
}

std::optional<std::string> OpenPurchases::ProductOf(const std::string& sku) {
  const Record record = Load();
  const std::vector<Purchase>* const purchases = record.Find(sku);
  if (!purchases || purchases->empty()) return std::nullopt;
  // One that billing never answered was cut short, at any moment before or after it was paid.
  const auto pending = std::ranges::find_if(*purchases, &Purchase::IsPending);
  // For A, B pending and C pending, in that order, the answer is B; with none pending it is C.
  return pending != purchases->end() ? pending->ProductId : purchases->back().ProductId;
}

std::vector<OpenPurchases::Purchase> OpenPurchases::Given(const std::string& sku) {
  Record record = Load();
  std::vector<Purchase>* const purchases = record.Find(sku);
  if (!purchases) return {};
  // Moved out first, since the pointer must not be used after Remove.
  std::vector<Purchase> forgotten = std::move(*purchases);
  record.Remove(sku);
  Save(record);
  return forgotten;
}

void OpenPurchases::Restore(const std::string& sku, std::vector<Purchase> purchases) {
  if (purchases.empty()) return;
  Record record = Load();
  record.Set(sku, std::move(purchases));
  Save(record);
}

}  // namespace Corvana::Platform::Store
