#include "Runtime/Services/Store/Cache/OpenPurchases.h"

#include <utility>
#include <vector>

#include "base/JsonMapping.h"
#include "base/OrderedMap.h"
#include "engine/storage/DamagedSettings.h"
#include "engine/storage/StoredSettings.h"

namespace Corvana::Platform::Store {
namespace {

constexpr std::string_view Key = "com.platform.store.open_purchases";

/// For each SKU, the products of its purchases, the earliest first.
using Record = Base::OrderedMap<std::vector<std::string>>;

Record Load() {
  const std::string text = Engine::StoredSettings::Current().GetText(Key).value_or("");
  if (text.empty()) return {};
  try {
    return Base::FromJsonText<Record>(text);
  } catch (const Base::JsonError& error) {
    Engine::SetAsideDamaged(Engine::StoredSettings::Current(), Key, error.what());
    return {};
  }
}

void Save(const Record& record) { Engine::StoredSettings::Current().Set(Key, Base::ToJsonText(record)); }

}  // namespace

bool OpenPurchases::Start(const std::string& sku, const std::string& productId) {
  Record record = Load();
  record[sku].push_back(productId);
  Save(record);
  return Engine::StoredSettings::Current().Flush();
}

void OpenPurchases::Refused(const std::string& sku) {
  Record record = Load();
  std::vector<std::string>* const products = record.Find(sku);
  if (!products || products->empty()) return;
  products->pop_back();
  if (products->empty()) record.Remove(sku);
  Save(record);
}

std::optional<std::string> OpenPurchases::ProductOf(const std::string& sku) {
  const Record record = Load();
  const std::vector<std::string>* const products = record.Find(sku);
  if (!products || products->empty()) return std::nullopt;
  return products->front();
}

std::vector<std::string> OpenPurchases::Given(const std::string& sku) {
  Record record = Load();
  std::vector<std::string>* const products = record.Find(sku);
  if (!products) return {};
  std::vector<std::string> forgotten = std::move(*products);
  record.Remove(sku);
  Save(record);
  return forgotten;
}

void OpenPurchases::Restore(const std::string& sku, std::vector<std::string> products) {
  if (products.empty()) return;
  Record record = Load();
  record.Set(sku, std::move(products));
  Save(record);
}

}  // namespace Corvana::Platform::Store
