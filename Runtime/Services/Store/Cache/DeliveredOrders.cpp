#include "Runtime/Services/Store/Cache/DeliveredOrders.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "base/Console.h"
#include "base/JsonMapping.h"
#include "base/OrderedMap.h"
#include "engine/storage/StoredSettings.h"

namespace Corvana::Platform::Store {
namespace {

constexpr std::string_view Key = "com.platform.store.delivered_orders";
// The phone's store keeps at most one open transaction for each product, and each of those is kept until its claim.
constexpr std::size_t MostClaimedKept = 32;

struct Record {
  /// Never forgotten: the service may still list them as pending, and the phone's store may deliver them again.
  std::vector<std::string> Unclaimed;
  /// The latest first.
  std::vector<std::string> Claimed;
  /// The product that each order of the two lists was given as, where it is known.
  Base::OrderedMap<std::string> Products;

  static constexpr auto Fields =
      std::tuple{Base::Key{"Unclaimed", &Record::Unclaimed}, Base::Key{"Claimed", &Record::Claimed},
                 Base::Key{"Products", &Record::Products}};
};

Record Load() {
  const std::string text = Engine::StoredSettings::Current().GetText(Key).value_or("");
  if (text.empty()) return {};
  try {
    return Base::FromJsonText<Record>(text);
  } catch (const Base::JsonError& error) {
    Base::Console::Warning("Store: the stored list of delivered orders is damaged: {}", error.what());
    return {};
  }
}

void Save(const Record& record) { Engine::StoredSettings::Current().Set(Key, Base::ToJsonText(record)); }

bool Holds(const std::vector<std::string>& ids, const std::string& id) { return std::ranges::count(ids, id) > 0; }

bool Contains(const Record& record, const std::string& transactionId) {
  return Holds(record.Unclaimed, transactionId) || Holds(record.Claimed, transactionId);
}

}  // namespace

void DeliveredOrders::Deliver(IReadOnlyIapOrder& order, const std::function<void()>& give) {
  if (order.TransactionId.empty()) return give();
  const Record before = Load();
  if (Contains(before, order.TransactionId)) return;
  Record record = before;
  record.Unclaimed.push_back(order.TransactionId);
  if (!order.ProductId.empty()) record.Products.Set(order.TransactionId, order.ProductId);
  Save(record);
  try {
    give();
  } catch (...) {
    Save(before);
    throw;
  }
  if (!Engine::StoredSettings::Current().Flush()) {
    throw std::runtime_error("The record of a delivered order could not be saved.");
  }
}

std::optional<std::string> DeliveredOrders::ProductOf(const std::string& transactionId) {
  const Record record = Load();
  const std::string* const product = record.Products.Find(transactionId);
  if (!product || !Contains(record, transactionId)) return std::nullopt;
  return *product;
}

void DeliveredOrders::Claimed(const std::string& transactionId) {
  if (transactionId.empty()) return;
  Record record = Load();
  std::erase(record.Unclaimed, transactionId);
  std::erase(record.Claimed, transactionId);
  record.Claimed.insert(record.Claimed.begin(), transactionId);
  for (std::size_t index = MostClaimedKept; index < record.Claimed.size(); ++index) {
    record.Products.Remove(record.Claimed[index]);
  }
  record.Claimed.resize(std::min(record.Claimed.size(), MostClaimedKept));
  Save(record);
}

}  // namespace Corvana::Platform::Store
