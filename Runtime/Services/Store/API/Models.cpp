#include "Runtime/Services/Store/API/Models.h"

#include <algorithm>

#include "base/DateTime.h"

namespace Corvana::Platform::Store::Models {

bool Product::IsComplete() const {
  const auto isReadable = [](const std::string& time) { return time.empty() || Base::DateTime::Parse(time); };
  return Price.IsPresent() && Content.IsPresent() && isReadable(AvailabilityStartTime) &&
         isReadable(AvailabilityEndTime);
}

bool StoreContent::IsComplete() const {
  return ProductSkus.IsPresent() && Sections.IsPresent() && Products.IsPresent() && RefundConversion.IsPresent() &&
         std::ranges::all_of(*ProductSkus, &ProductSku::IsComplete) &&
         std::ranges::all_of(*Products, &Product::IsComplete);
}

}  // namespace Corvana::Platform::Store::Models
