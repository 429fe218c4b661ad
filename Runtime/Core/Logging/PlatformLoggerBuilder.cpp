/*
 * Puts a logger together from the options and the parts a caller has set, and returns it or the
 * reason it can't be made. The setters only store their argument and return the builder, so calls
 * can be chained before Build. Build checks the project id, gets the session id, makes and starts
 * a remote logger if one is wanted and none was given, and then creates the logger itself. The
 * same session id goes to the logger and to a remote logger made here.
 */
#include "Runtime/Core/Logging/PlatformLoggerBuilder.h"

#include "Runtime/Core/Logging/Remote/RemoteLogger.h"

namespace Corvana::Platform {
namespace {

// The choice affects the local output only, as the remote logger is handed the record and not its
// text.
std::shared_ptr<IFormatter> FormatterFor(const PlatformLoggerOptions& options) {
  if (options.EnableHumanReadableOutput) return std::make_shared<LocalLogFormatter>();
  return std::make_shared<JsonFormatter>();
}

}  // namespace

PlatformLoggerBuilder::PlatformLoggerBuilder(std::shared_ptr<IPlatformIdentification> identification,
                                             std::shared_ptr<IPlatformThreading> threading,
                                             PlatformLoggerOptions options)
    : identification(std::move(identification)), threading(std::move(threading)), options(options) {}

PlatformLoggerBuilder& PlatformLoggerBuilder::WithCustomField(std::string_view field, Base::JsonValue value) {
  customFields.Set(field, std::move(value));
  return *this;
}

PlatformLoggerBuilder& PlatformLoggerBuilder::WithCustomFields(const Base::OrderedMap<Base::JsonValue>& fields) {
  for (const auto& [field, value] : fields) WithCustomField(field, value);
  return *this;
}

PlatformLoggerBuilder& PlatformLoggerBuilder::SetSessionIDProvider(std::shared_ptr<ISessionIDProvider> provider) {
  sessionIDProvider = std::move(provider);
  return *this;
}

PlatformLoggerBuilder& PlatformLoggerBuilder::SetLocalLogger(std::shared_ptr<ILocalLogger> logger) {
  localLogger = std::move(logger);
  return *this;
}

PlatformLoggerBuilder& PlatformLoggerBuilder::SetRemoteLogger(std::shared_ptr<IRemoteLogger> logger) {
  remoteLogger = std::move(logger);
  return *this;
}

PlatformLoggerBuilder& PlatformLoggerBuilder::SetRemoteLoggerDependencies(
    std::shared_ptr<IPlatformNetworking> newNetworking, std::shared_ptr<IPlatformApplicationEvents> newObserver,
    std::shared_ptr<IPlatformThreading> newThreading) {
  networking = std::move(newNetworking);
  observer = std::move(newObserver);
  // Takes the place of the threading given to the constructor, so the local logger's entries are
  // dispatched through this one too.
  threading = std::move(newThreading);
  return *this;
}

Result<std::shared_ptr<IPlatformLogger>> PlatformLoggerBuilder::Build() {
  using Built = Result<std::shared_ptr<IPlatformLogger>>;
  const bool isRemote = options.RemoteLoggerOptions.IsEnabled;
  // The null test comes first, so the id is asked only of an identification that exists. A remote
  // logger set by the caller doesn't lift this condition.
  if (isRemote && (!identification || identification->GameTokenId().empty())) {
    return Built::Error(NoProjectIdException());
  }

  const std::string sessionID = sessionIDProvider->GetSessionID();
  // A remote logger that was set needs none of the three dependencies, so they are checked only
  // when the default one has to be made.
  if (isRemote && !remoteLogger) {
    if (!networking || !observer || !threading) {
      return Built::Error(std::logic_error(
          "The default Remote Logger could not be initialized because its dependencies were not set. You need to "
          "either set it using SetRemoteLoggerDependencies or set a RemoteLogger instance through SetRemoteLogger."));
    }
    // Kept in the builder, so a second Build reuses this running logger, with the session id it
    // was made with, and starts no other.
    remoteLogger = StartRemoteLogger(sessionID);
  }

  const auto logger = std::make_shared<PlatformLogger>(options.LogLevel, identification, threading, localLogger,
                                                       remoteLogger, FormatterFor(options), sessionID);
  // Done before the registration, so that an exception caught right after it is already logged
  // with these fields.
  logger->WithFields(customFields);
  logger->RegisterGlobalErrorLogger();
  return Built::Success(logger);
}

// Build calls this only after it has found networking, observer and threading to be set; the
// observer is dereferenced here.
std::shared_ptr<IRemoteLogger> PlatformLoggerBuilder::StartRemoteLogger(const std::string& sessionID) const {
  auto logger = std::make_shared<RemoteLogger>(std::make_shared<LoggingServiceClient>(networking, threading),
                                               identification, sessionID, options.RemoteLoggerOptions);
  logger->Start(*observer);
  return logger;
}

}  // namespace Corvana::Platform
