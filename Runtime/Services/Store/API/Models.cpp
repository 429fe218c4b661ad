#include "Runtime/Services/Store/API/Models.h"

#include <algorithm>

#include "base/DateTime.h"

namespace Corvana::Platform::Store::Models {

bool Product::IsComplete() const {
  const auto isReadable = [](const std::string& time) { return time.empty() || Base::DateTime::Parse(time); };
  return Price && Content && isReadable(AvailabilityStartTime) && isReadable(AvailabilityEndTime);
}

bool StoreContent::IsComplete() const {
  return ProductSkus && Sections && Products && RefundConversion &&
         std::ranges::all_of(*ProductSkus, &ProductSku::IsComplete) &&
         std::ranges::all_of(*Products, &Product::IsComplete);
}

}  // namespace Corvana::Platform::Store::Models
