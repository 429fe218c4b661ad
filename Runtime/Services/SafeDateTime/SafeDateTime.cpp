#include "API/SafeDateTime/SafeDateTime.h"

#include "Runtime/Services/SafeDateTime/DateChangedDetector.h"
#include "Runtime/Services/SafeDateTime/HttpClock.h"
#include "Runtime/Services/SafeDateTime/NtpClock.h"
#include "Runtime/Services/SafeDateTime/SafeDateTimeEngineListener.h"
#include "base/Event.h"
#include "engine/Application.h"
#include "engine/host/Host.h"
#include "engine/loop/MainThread.h"
#include "engine/storage/StoredSettings.h"

namespace Corvana::Services {
namespace {

using namespace std::chrono_literals;
using DateTime::Clock::ISafeDateTimeClock;
using Engine::StoredSettings;

constexpr std::string_view ServerOffsetKey = "SafeDateTime_ServerOffset";
constexpr std::string_view LatestValidTimeKey = "SafeDateTime_LatestValidTime";
constexpr Base::TimeSpan SaveInterval = 10min;

}  // namespace

struct SafeDateTime::State {
  /// Network time less the device's time.
  Base::TimeSpan ServerOffset{0};
  std::optional<Base::DateTime> LatestValidTimeCache;
  /// A sync is under way, and none of its clocks has been adopted yet.
  bool WaitingClock = false;
  bool ValidatedCache = false;
  std::unique_ptr<DateTime::DateChangedDetector> DateChangedDetector;
  std::unique_ptr<ISafeDateTimeClock> NtpClock;
  std::unique_ptr<ISafeDateTimeClock> HttpClock;
  /// A new run of the application is a new process to this service.
  Base::Subscription Quitting;
  /// Started while a run quit, so that it belongs to none: the next run starts anew.
  bool IsLeftover = false;
};

std::unique_ptr<SafeDateTime::State> SafeDateTime::current;

Base::DateTime SafeDateTime::UtcNow() {
  const State& state = Started();
  return state.ValidatedCache ? Engine::Host::Current().UtcNow() + state.ServerOffset : LastValidTime();
}

bool SafeDateTime::Validated() { return Started().ValidatedCache; }

ISafeDateTimeClock& SafeDateTime::NtpClock() { return *Started().NtpClock; }

ISafeDateTimeClock& SafeDateTime::HttpClock() { return *Started().HttpClock; }

SafeDateTime::State& SafeDateTime::Started() {
  Engine::RequireMainThread();
  Engine::Application& application = Engine::Application::Current();
  if (current && current->IsLeftover && !application.IsQuitting()) current.reset();
  if (current) return *current;

  current = std::make_unique<State>();
  if (application.IsQuitting()) {
    current->IsLeftover = true;
  } else {
    current->Quitting = application.Quitting.Subscribe([] { current.reset(); });
  }
  try {
    Start(*current);
  } catch (...) {
    current.reset();
    throw;
  }
  return *current;
}

void SafeDateTime::Start(State& state) {
  state.ServerOffset = Base::TimeSpan::zero();
  state.DateChangedDetector = std::make_unique<DateTime::DateChangedDetector>();
  state.NtpClock = std::make_unique<DateTime::Clock::NtpClock>();
  state.HttpClock = std::make_unique<DateTime::Clock::HttpClock>();
  DateTime::SafeDateTimeEngineListener::Create();

  if (!state.DateChangedDetector->IsDateSameSinceLastValidation()) return;
  const auto stored = StoredSettings::Current().GetText(ServerOffsetKey);
  if (const auto offset = stored ? Base::ParseTimeSpan(*stored) : std::nullopt) {
    state.ServerOffset = *offset;
    SetValidated(true);
    SaveLastValidTime();
  }
}

void SafeDateTime::OnStart() {
  CheckTime();
  SyncClock();
}

void SafeDateTime::OnPause(bool pausing) {
  if (!pausing) {
    if (!Validated()) SyncClock();
    CheckTime();
  }
  SaveLastValidTime();
}

void SafeDateTime::OnUpdate() {
  State& state = Started();
  if (state.WaitingClock) {
    if (state.NtpClock->IsReady()) {
      Adopt(state, *state.NtpClock);
    } else if (state.HttpClock->IsReady()) {
      Adopt(state, *state.HttpClock);
    }
  }
  if (state.ValidatedCache && UtcNow() - LastValidTime() > SaveInterval) SaveLastValidTime();
}

void SafeDateTime::Adopt(State& state, ISafeDateTimeClock& clock) {
  const Engine::Host& host = Engine::Host::Current();
  // The server's time has gone on since its answer came.
  const Base::DateTime serverNow = clock.GetServerTime() + (host.Uptime() - clock.GetReceivedAt());
  state.ServerOffset = serverNow - host.UtcNow();
  state.WaitingClock = false;
  SetValidated(true);
  state.DateChangedDetector->ValidateDate();
  StoredSettings& stored = StoredSettings::Current();
  stored.Set(ServerOffsetKey, Base::FormatTimeSpan(state.ServerOffset));
  stored.Flush();
  SaveLastValidTime();
}

void SafeDateTime::SyncClock() {
  State& state = Started();
  state.WaitingClock = true;
  state.NtpClock->Sync();
  state.HttpClock->Sync();
}

void SafeDateTime::CheckTime() {
  State& state = Started();
  if (state.ValidatedCache && !state.DateChangedDetector->IsDateSameSinceLastValidation()) SetValidated(false);
}

void SafeDateTime::SaveLastValidTime() {
  if (Validated()) SetLastValidTime(UtcNow());
}

Base::DateTime SafeDateTime::LastValidTime() {
  State& state = Started();
  if (!state.LatestValidTimeCache) {
    const auto stored = StoredSettings::Current().GetText(LatestValidTimeKey);
    const auto parsed = stored ? Base::DateTime::Parse(*stored) : std::nullopt;
    state.LatestValidTimeCache = parsed ? parsed->ToUtc() : Engine::Host::Current().UtcNow();
  }
  return *state.LatestValidTimeCache;
}

void SafeDateTime::SetLastValidTime(Base::DateTime time) {
  StoredSettings::Current().Set(LatestValidTimeKey, time.ToRoundTripString());
  Started().LatestValidTimeCache = time;
}

void SafeDateTime::SetValidated(bool validated) { Started().ValidatedCache = validated; }

}  // namespace Corvana::Services
