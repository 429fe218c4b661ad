/*
 * Logs what would be charged or given, without touching any balance or inventory.
 */
#include "Runtime/Services/Store/Adapters/NullAdapters.h"

namespace Corvana::Platform::Store {

bool NullCharger::SpendCurrencies(const CurrencyAmounts& currencies, const std::string& /*reason*/) {
  for (const auto& [type, amount] : currencies) {
    logger->LogInfo("NullCharger: spending currency {0} (amount: {1})", type, amount);
  }
  // Succeeds for whatever is asked, including an empty map, so a purchase is not refused here for
  // lack of funds.
  return true;
}

void NullContentGiver::Give(IReadOnlyContent& content) {
  logger->LogInfo("NullContentGiver: delivering content to player... (dummy)");
  for (const Item& item : content.Items) logger->LogInfo("NullContentGiver: Giving item {0}", item.ItemInfoId);
  // Absent currencies count as an empty map, so the loop is skipped.
  for (const auto& [type, amount] : content.Currencies.value_or(CurrencyAmounts())) {
    logger->LogInfo("NullContentGiver: Giving currency {0} (amount: {1})", type, amount);
  }
}

}  // namespace Corvana::Platform::Store
