#include "Runtime/Services/Store/Cache/DeliveredOrders.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "base/JsonMapping.h"
#include "base/OrderedMap.h"
#include "engine/storage/StoredRecord.h"
#include "engine/storage/StoredSettings.h"

namespace Corvana::Platform::Store {
namespace {

constexpr std::string_view Key = "com.platform.store.delivered_orders";
// Those whose transactions are finished, in case the service lists one of them as pending again.
constexpr std::size_t MostFinishedKept = 32;

struct Delivery {
  std::string ProductId;
  std::string Sku;
  /// A later payment of its SKU came from the phone's store, which holds at most one open transaction for each SKU, so
  /// this one will not come again. What the phone's store tells of a finish can't be relied on.
  bool IsFinished = false;

  static constexpr auto Fields =
      std::tuple{Base::Key{"ProductId", &Delivery::ProductId}, Base::Key{"Sku", &Delivery::Sku},
                 Base::Key{"IsFinished", &Delivery::IsFinished}};
};

struct Record {
  /// Never forgotten: the service may still list them as pending, and the phone's store may deliver them again.
  std::vector<std::string> Unclaimed;
  /// The latest first. Only those whose transactions are finished are forgotten, beyond the latest few.
  std::vector<std::string> Claimed;
  /// What is known of each order of the two lists.
  Base::OrderedMap<Delivery> Orders;

  static constexpr auto Fields =
      std::tuple{Base::Key{"Unclaimed", &Record::Unclaimed}, Base::Key{"Claimed", &Record::Claimed},
                 Base::Key{"Orders", &Record::Orders}};

  [[nodiscard]] bool IsFinished(const std::string& id) const {
    const Delivery* const delivery = Orders.Find(id);
    return delivery && delivery->IsFinished;
  }

  void ForgetFinished() {
    std::size_t finished = 0;
    std::erase_if(Claimed, [this, &finished](const std::string& id) {
      if (!IsFinished(id) || ++finished <= MostFinishedKept) return false;
      Orders.Remove(id);
      return true;
    });
  }
};

Record Load() { return Engine::StoredRecord(Key).Read<Record>().Value.value_or(Record()); }

void Save(const Record& record) { Engine::StoredRecord(Key).Write(record); }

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
  record.Orders.Set(order.TransactionId, {.ProductId = order.ProductId, .Sku = order.Sku});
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
  const Delivery* const delivery = record.Orders.Find(transactionId);
  if (!delivery || delivery->ProductId.empty() || !Contains(record, transactionId)) return std::nullopt;
  return delivery->ProductId;
}

void DeliveredOrders::Paid(IReadOnlyIapOrder& order) {
  if (order.Sku.empty()) return;
  Record record = Load();
  bool isChanged = false;
  for (const auto& [id, delivery] : record.Orders) {
    if (id == order.TransactionId || delivery.Sku != order.Sku || delivery.IsFinished) continue;
    record.Orders.Find(id)->IsFinished = true;
    isChanged = true;
  }
  if (!isChanged) return;
  record.ForgetFinished();
  Save(record);
}

void DeliveredOrders::Claimed(const std::string& transactionId) {
  if (transactionId.empty()) return;
  Record record = Load();
  std::erase(record.Unclaimed, transactionId);
  std::erase(record.Claimed, transactionId);
  record.Claimed.insert(record.Claimed.begin(), transactionId);
  record.ForgetFinished();
  Save(record);
}

}  // namespace Corvana::Platform::Store
