/*
 * Collects entries in a guarded buffer and sends what has gathered as one request each time Flush
 * runs. Flush and FlushInterval override the hooks of the FlushLoop base.
 */
#include "Runtime/Core/Logging/Remote/RemoteLogger.h"

namespace Corvana::Platform {

RemoteLogger::RemoteLogger(std::shared_ptr<ILoggingServiceClient> serviceClient,
                           std::shared_ptr<IPlatformIdentification> identification, std::string sessionId,
                           RemoteLoggerOptions options)
    : serviceClient(std::move(serviceClient)),
      identification(std::move(identification)),
      sessionId(std::move(sessionId)),
      options(options) {}

void RemoteLogger::Log(LogMessage logMessage) {
  logBuffer.With([&logMessage](auto& buffer) { buffer.push_back(std::move(logMessage)); });
}

std::chrono::milliseconds RemoteLogger::FlushInterval() const {
  // Seconds convert to milliseconds without loss: 5 becomes 5000.
  return std::chrono::seconds(options.LogUploadIntervalInSeconds);
}

void RemoteLogger::Flush() {
  // Takes the entries and leaves an empty buffer in one step, so an entry logged meanwhile goes
  // into the next batch.
  std::vector<LogMessage> messages = logBuffer.Set({});
  if (messages.empty()) return;

  // The project's facts are read once for each batch; members not named here keep their defaults.
  LoggingServiceRequestBody batch{.ProjectId = identification->GameTokenId(),
                                  .ProjectName = identification->BundleId(),
                                  .ProjectVersion = identification->GameVersion(),
                                  .SessionId = sessionId,
                                  .Messages = std::move(messages)};
  serviceClient->SendFlushDispatcher(std::move(batch), {}, {}).Forget();
}

}  // namespace Corvana::Platform
