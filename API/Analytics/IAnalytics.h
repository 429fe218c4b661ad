#pragma once

#include <memory>
#include <optional>
#include <string>

#include "API/Core/Callback.h"
#include "API/Core/IPlatformService.h"
#include "base/JsonValue.h"
#include "base/OrderedMap.h"

namespace google::protobuf {
class Message;
}  // namespace google::protobuf

namespace Corvana::Platform {

/// An event's parameters. A key may stand without a value, which every logger is handed as such: not left out, and not
/// as an empty text. A Base::TextMap converts.
using EventParameters = Base::OrderedMap<std::optional<std::string>>;

/// A sink for analytics events.
class IAnalyticsLogger {
 public:
  virtual ~IAnalyticsLogger() = default;

  virtual void LogEvent(const std::string& eventId, const EventParameters& parameters, bool oneTime) = 0;
};

/// Hands every event to each logger, on the caller's thread. Main thread only.
class IAnalytics : public IPlatformService {
 public:
  /// The listener is called once, with the decision, on the main thread.
  virtual void AddTrackingConsentListener(Callback<bool> consentBlock) = 0;

  virtual void SendEvent(const std::string& eventId, const EventParameters& parameters, bool oneTime) = 0;
  /// The event's id is the message's full name, and its parameters are the message's fields.
  virtual void SendEvent(const google::protobuf::Message& message, bool oneTime) = 0;

  virtual void SetIdentifier(const std::string& key, const Base::JsonValue& value) = 0;
  virtual void AddLogger(std::shared_ptr<IAnalyticsLogger> loggerInstance) = 0;
  virtual void RemoveLogger(const std::shared_ptr<IAnalyticsLogger>& loggerInstance) = 0;
  virtual void TriggerAllEventsUpload() = 0;

  /// Called when the SDK is disposed.
  virtual void Dispose() {}
};

}  // namespace Corvana::Platform
