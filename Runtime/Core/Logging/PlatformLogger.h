/*
 * Builds one record from each log call and sends it two ways: formatted for the local logger in a
 * dispatched task, and as it is to the remote logger on the calling thread. Write is the way in
 * for both. Unhandled exceptions come in through two subscriptions and are logged like other
 * entries.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include "API/Identification/IPlatformIdentification.h"
#include "API/Threading/IPlatformThreading.h"
#include "Runtime/Core/Logging/LocalLogger.h"
#include "Runtime/Core/Logging/Remote/IRemoteLogger.h"
#include "base/Guarded.h"

namespace Corvana::Platform {

/// Writes each entry to the local logger on the main thread, and hands it to the remote one. Either may be null.
class PlatformLogger final : public IPlatformLogger, public std::enable_shared_from_this<PlatformLogger> {
 public:
  // The object must be owned by a shared_ptr: Write, when there is a local logger, and
  // RegisterGlobalErrorLogger call shared_from_this, which throws without an owner.
  PlatformLogger(PlatformLogLevel logLevel, std::shared_ptr<IPlatformIdentification> identification,
                 std::shared_ptr<IPlatformThreading> threading, std::shared_ptr<ILocalLogger> localLogger,
                 std::shared_ptr<IRemoteLogger> remoteLogger, std::shared_ptr<IFormatter> formatter,
                 std::string sessionID);

  /// From now on, and while it lives, it logs every exception that nobody handles.
  void RegisterGlobalErrorLogger();

  [[nodiscard]] PlatformLogLevel LogLevel() const override { return logLevel; }
  IPlatformLogger& WithField(std::string_view key, Base::JsonValue value) override;

 private:
  void Write(PlatformLogLevel level, const std::exception_ptr& exception, LogText text, fmt::format_args args) override;

  [[nodiscard]] LogMessage BuildLog(PlatformLogLevel level, const std::exception_ptr& exception, LogText text,
                                    fmt::format_args args) const;
  // Runs inside the dispatched task, so the player id is the one known when the entry is written,
  // not when it was logged.
  [[nodiscard]] FullLogMessage BuildDebugLog(const LogMessage& record) const;
  void WriteLocally(const LogMessage& record) const;
  void UnhandledExceptionLogger(const std::exception_ptr& exception, bool isTerminating);

  // Write doesn't look at it: an entry that gets there goes on whatever its level.
  const PlatformLogLevel logLevel;
  const std::shared_ptr<IPlatformIdentification> identification;
  const std::shared_ptr<IPlatformThreading> threading;
  const std::shared_ptr<ILocalLogger> localLogger;
  const std::shared_ptr<IRemoteLogger> remoteLogger;
  const std::shared_ptr<IFormatter> formatter;
  const std::string sessionID;
  // Guarded because one thread may set a field while another builds a record. A key set twice
  // keeps the later value.
  Base::Guarded<std::map<std::string, Base::JsonValue>> customFields;
  Base::Subscription unhandledSubscription;
  Base::Subscription terminationSubscription;
};

}  // namespace Corvana::Platform
