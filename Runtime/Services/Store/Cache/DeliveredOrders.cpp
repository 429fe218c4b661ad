#include "Runtime/Services/Store/Cache/DeliveredOrders.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "base/Console.h"
#include "base/JsonMapping.h"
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

  static constexpr auto Fields =
      std::tuple{Base::Key{"Unclaimed", &Record::Unclaimed}, Base::Key{"Claimed", &Record::Claimed}};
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

bool Contains(const std::string& transactionId) {
  const Record record = Load();
  return Holds(record.Unclaimed, transactionId) || Holds(record.Claimed, transactionId);
}

}  // namespace

void DeliveredOrders::Deliver(const std::string& transactionId, const std::function<void()>& give) {
  if (transactionId.empty()) return give();
  if (Contains(transactionId)) return;
  const Record before = Load();
  Record record = before;
  record.Unclaimed.push_back(transactionId);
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

void DeliveredOrders::Claimed(const std::string& transactionId) {
  if (transactionId.empty()) return;
  Record record = Load();
  std::erase(record.Unclaimed, transactionId);
  std::erase(record.Claimed, transactionId);
  record.Claimed.insert(record.Claimed.begin(), transactionId);
  record.Claimed.resize(std::min(record.Claimed.size(), MostClaimedKept));
  Save(record);
}

}  // namespace Corvana::Platform::Store
