#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>

namespace Corvana::Services::DateTime {

/// How a clock's sync ended.
struct SafeDateTimeClockSyncData {
  bool Success = false;
  /// Absent on success.
  std::optional<std::string> Message;
  /// What failed, when something threw; absent on success and for the HTTP clock.
  std::exception_ptr ExceptionData;

  /// "SyncData: success = False, message = ..., exception:", a line break, and the exception's message.
  [[nodiscard]] std::string ToString() const;
};

/// Told at the end of a clock's sync.
using SyncHook = std::function<void(const SafeDateTimeClockSyncData&)>;

}  // namespace Corvana::Services::DateTime
