#include "Runtime/Services/SafeDateTime/SafeDateTimeClockSyncData.h"

#include <fmt/core.h>

#include "base/Console.h"
#include "base/Text.h"

namespace Corvana::Services::DateTime {

std::string SafeDateTimeClockSyncData::ToString() const {
  return fmt::format("SyncData: success = {0}, message = {1}, exception:\n{2}", Base::BoolText(Success),
                     Message.value_or(""), Base::MessageOf(ExceptionData));
}

}  // namespace Corvana::Services::DateTime
