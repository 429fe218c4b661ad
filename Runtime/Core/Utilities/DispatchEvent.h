#pragma once

#include <memory>
#include <string>
#include <utility>

#include "API/Analytics/IAnalytics.h"
#include "API/Threading/IPlatformThreading.h"

namespace Corvana::Platform {

/// Sends a Protocol Buffers message to analytics on the main thread, and does not wait for that.
template <class Message>
void DispatchEvent(IPlatformThreading& threading, std::shared_ptr<IAnalytics> analytics, Message message) {
  auto send = [analytics = std::move(analytics), message = std::move(message)] {
    analytics->SendEvent(message, /*oneTime=*/false);
  };
  threading.Dispatch(std::move(send), DispatchOptions{ThreadType::Main}).Forget();
}

/// The same for an event of text parameters.
inline void DispatchEvent(IPlatformThreading& threading, std::shared_ptr<IAnalytics> analytics, std::string eventId,
                          EventParameters parameters) {
  auto send = [analytics = std::move(analytics), eventId = std::move(eventId), parameters = std::move(parameters)] {
    analytics->SendEvent(eventId, parameters, /*oneTime=*/false);
  };
  threading.Dispatch(std::move(send), DispatchOptions{ThreadType::Main}).Forget();
}

}  // namespace Corvana::Platform
