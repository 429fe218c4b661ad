/*
 * Decides whether a product's two availability times can be parsed, counting an empty one as
 * absent and therefore readable.
 */
#include "Runtime/Services/Store/API/Models.h"

#include "base/DateTime.h"

namespace Corvana::Platform::Store::Models {

bool Product::IsComplete() const {
  const auto isReadable = [](const std::string& time) { return time.empty() || Base::DateTime::Parse(time); };
  return isReadable(AvailabilityStartTime) && isReadable(AvailabilityEndTime);
}

}  // namespace Corvana::Platform::Store::Models
