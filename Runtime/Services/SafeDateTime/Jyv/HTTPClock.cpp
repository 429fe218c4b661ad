#include "Runtime/Services/SafeDateTime/Jyv/HTTPClock.h"

#include "Runtime/Services/SafeDateTime/HttpTime.h"
#include "base/Console.h"

namespace Jyv::Core::Ntp {

HTTPClock::Routine HTTPClock::Sync() const {
  return [reading = reading, onReady = OnReady](Engine::Component& host) { return Fetch(&host, reading, onReady); };
}

Engine::Task<> HTTPClock::Fetch(Engine::Weak<Engine::Component> host, std::shared_ptr<Reading> reading,
                                std::function<void()> onReady) {
  reading->Ready = false;
  const auto answer = co_await Corvana::Services::DateTime::RequestHttpTime();
  if (!host) co_return;
  if (!answer.ServerTime) {
    Base::Console::Warning("Core: error while getting remote clock: {0}", answer.Error);
    co_return;
  }
  reading->ServerTime = *answer.ServerTime;
  reading->Ready = true;
  if (onReady) onReady();
}

}  // namespace Jyv::Core::Ntp
