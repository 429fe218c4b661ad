/*
 * Reports a sold product to analytics with its cost in currency. A currency product reports its
 * own price, while a real-money one has its SKU's reference price converted at the catalogue's
 * refund rate.
 */
#include "Runtime/Services/Store/Providers/Utils/PurchaseInfoEvent.h"

#include <cmath>
#include <cstdint>

namespace Corvana::Platform::Store::PurchaseInfoEvent {
namespace {

/// The first value that no 64-bit amount holds.
constexpr double AmountLimit = 0x1p63;

// A price of 5 at a real-money value of 2 gives 2.5, which becomes 2, and a price of 7 gives 3.5,
// which becomes 4. A rate of zero or less has no meaningful quotient, so the cost stays empty.
CurrencyAmounts ConvertReferencePriceToCurrency(double referencePrice, IReadOnlyRefundConversion& conversion) {
  if (conversion.RealMoneyValue <= 0) return {};
  // A half goes to the even neighbour.
  const double amount = std::nearbyint(referencePrice / conversion.RealMoneyValue);
  // Casting a double beyond the range of the integer is undefined, so such an amount is left out.
  if (std::abs(amount) >= AmountLimit) return {};
  return {{conversion.CurrencyType, static_cast<std::int64_t>(amount)}};
}

}  // namespace

void Send(IAnalyticsSender& analyticsSender, const IReadOnlyStoreCache& cache, IReadOnlyProduct& product,
          const std::string& purchaseId, const std::string& transactionId) {
  const SharedStoreContent content = cache.StoreContent();
  const std::string sku = product.Price.Sku.value_or("");
  // For a real-money product the content is read without a null check, so the cache must hold a
  // catalogue by then.
  const ProductSku* const listed = product.IsIap() ? content->ProductSkus.Find(sku) : nullptr;
  const double referencePrice = listed ? listed->ReferencePrice : 0;
  const CurrencyAmounts cost = product.IsIap()
                                   ? ConvertReferencePriceToCurrency(referencePrice, content->RefundConversion)
                                   : product.Price.Cost();
  analyticsSender.PurchaseInfo(product.Id, purchaseId, sku, transactionId, product.Content, cost, referencePrice);
}

}  // namespace Corvana::Platform::Store::PurchaseInfoEvent
