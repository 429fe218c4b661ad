/*
 * Joins a sink for log entries with a periodic loop. Log only adds to the buffer, and Flush
 * empties it into the service client. The constructor doesn't start the loop: the owner calls
 * Start, as PlatformLoggerBuilder does.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "API/Identification/IPlatformIdentification.h"
#include "API/Logging/PlatformLoggerOptions.h"
#include "Runtime/Core/Logging/Remote/IRemoteLogger.h"
#include "Runtime/Core/Logging/Remote/LoggingServiceClient.h"
#include "Runtime/Core/Threading/FlushLoop.h"
#include "base/Guarded.h"

namespace Corvana::Platform {

/// Ships the entries in batches. A batch that is not delivered is lost.
class RemoteLogger final : public IRemoteLogger, public FlushLoop {
 public:
  RemoteLogger(std::shared_ptr<ILoggingServiceClient> serviceClient,
               std::shared_ptr<IPlatformIdentification> identification, std::string sessionId,
               RemoteLoggerOptions options);

  void Log(LogMessage logMessage) override;
  // The qualified name picks the loop's method; a plain Pause() would call this override again
  // without end.
  void Pause() override { FlushLoop::Pause(); }
  void Resume() override { FlushLoop::Resume(); }

 private:
  [[nodiscard]] std::chrono::milliseconds FlushInterval() const override;
  void Flush() override;

  const std::shared_ptr<ILoggingServiceClient> serviceClient;
  const std::shared_ptr<IPlatformIdentification> identification;
  const std::string sessionId;
  const RemoteLoggerOptions options;
  // Shared by the threads that log and the one that flushes.
  Base::Guarded<std::vector<LogMessage>> logBuffer;
};

}  // namespace Corvana::Platform
