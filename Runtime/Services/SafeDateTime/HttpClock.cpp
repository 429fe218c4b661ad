#include "Runtime/Services/SafeDateTime/HttpClock.h"

#include "Runtime/Core/Utilities/LastingObject.h"
#include "Runtime/Services/SafeDateTime/HttpTime.h"

namespace Corvana::Services::DateTime::Clock {

HttpClock::HttpClock() : behaviour(&Platform::AddLastingObject("HttpClock").Add<EmptyBehavior>()) {}

void HttpClock::Sync() {
  reading = std::make_shared<Reading>();
  if (behaviour) Fetch(*behaviour, reading, OnFinishSync).Forget();
}

Engine::Task<> HttpClock::Fetch(EmptyBehavior& /*host*/, std::shared_ptr<Reading> reading, SyncHook hook) {
  const HttpTimeAnswer answer = co_await RequestHttpTime();
  SafeDateTimeClockSyncData outcome{.Success = answer.ServerTime.has_value()};
  if (answer.ServerTime) {
    reading->ServerTime = *answer.ServerTime;
    reading->ReceivedAt = answer.ReceivedAt;
    reading->Ready = true;
  } else {
    outcome.Message = "[SafeDateTime] HttpClock - error while getting remote clock: " + answer.Error;
  }
  if (hook) hook(outcome);
}

}  // namespace Corvana::Services::DateTime::Clock
