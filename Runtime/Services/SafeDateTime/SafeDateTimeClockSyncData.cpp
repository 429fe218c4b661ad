#include "Runtime/Services/SafeDateTime/SafeDateTimeClockSyncData.h"

#include <fmt/core.h>

#include "base/Text.h"

namespace Corvana::Services::DateTime {
namespace {

std::string MessageOf(const std::exception_ptr& exception) {
  if (!exception) return "";
  try {
    std::rethrow_exception(exception);
  } catch (const std::exception& failure) {
    return failure.what();
  } catch (...) {
    return "Unknown exception";
  }
}

}  // namespace

std::string SafeDateTimeClockSyncData::ToString() const {
  return fmt::format("SyncData: success = {0}, message = {1}, exception:\n{2}", Base::BoolText(Success),
                     Message.value_or(""), MessageOf(ExceptionData));
}

}  // namespace Corvana::Services::DateTime
