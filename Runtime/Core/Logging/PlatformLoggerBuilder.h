/*
 * Gathers the parts of a logger and makes it in one Build call. Parts left out have defaults: a
 * session id shared by the process, the console as the local logger and, if the options ask for
 * remote logging, a remote logger made from the stored dependencies. The builder keeps its parts
 * after Build, so it can build again with them.
 */
#pragma once

#include <memory>
#include <string_view>

#include "API/Core/Result.h"
#include "API/Logging/PlatformLoggerOptions.h"
#include "API/Networking/IPlatformNetworking.h"
#include "Runtime/Core/ApplicationEvents/PlatformApplicationEvents.h"
#include "Runtime/Core/Logging/PlatformLogger.h"
#include "Runtime/Core/Logging/SessionIDProvider.h"

namespace Corvana::Platform {

class PlatformLoggerBuilder {
 public:
  PlatformLoggerBuilder(std::shared_ptr<IPlatformIdentification> identification,
                        std::shared_ptr<IPlatformThreading> threading, PlatformLoggerOptions options = {});

  PlatformLoggerBuilder& WithCustomField(std::string_view field, Base::JsonValue value);
  // Adds to the fields already given and doesn't clear them.
  PlatformLoggerBuilder& WithCustomFields(const Base::OrderedMap<Base::JsonValue>& fields);
  // Must not be null, because Build asks it for an id whether or not remote logging is on.
  PlatformLoggerBuilder& SetSessionIDProvider(std::shared_ptr<ISessionIDProvider> provider);
  // Null turns local output off, as the built logger skips a local logger that isn't there.
  PlatformLoggerBuilder& SetLocalLogger(std::shared_ptr<ILocalLogger> logger);

  /// It is used even when the options switch remote logging off.
  PlatformLoggerBuilder& SetRemoteLogger(std::shared_ptr<IRemoteLogger> logger);

  /// What the default remote logger needs.
  PlatformLoggerBuilder& SetRemoteLoggerDependencies(std::shared_ptr<IPlatformNetworking> newNetworking,
                                                     std::shared_ptr<IPlatformApplicationEvents> newObserver,
                                                     std::shared_ptr<IPlatformThreading> newThreading);

  /// Fails when remote logging is on and lacks a project id or its dependencies.
  Result<std::shared_ptr<IPlatformLogger>> Build();

 private:
  [[nodiscard]] std::shared_ptr<IRemoteLogger> StartRemoteLogger(const std::string& sessionID) const;

  std::shared_ptr<IPlatformIdentification> identification;
  // Needed without remote logging too, since the built logger dispatches its local entries through
  // it.
  std::shared_ptr<IPlatformThreading> threading;
  PlatformLoggerOptions options;
  std::shared_ptr<IPlatformNetworking> networking;
  std::shared_ptr<IPlatformApplicationEvents> observer;
  std::shared_ptr<ISessionIDProvider> sessionIDProvider = std::make_shared<SessionIDProvider>();
  std::shared_ptr<ILocalLogger> localLogger = std::make_shared<LocalLogger>();
  // Null until it is set or until Build makes the default one.
  std::shared_ptr<IRemoteLogger> remoteLogger;
  Base::OrderedMap<Base::JsonValue> customFields;
};

}  // namespace Corvana::Platform
