#include "Runtime/Services/Analytics/Analytics.h"

#include <algorithm>
#include <array>

#include "API/Analytics/AnalyticsConstants.h"
#include "Runtime/Core/Utilities/Weakly.h"
#include "Runtime/Services/Analytics/ProtobufVexilParser.h"
#include "engine/loop/MainThread.h"

namespace Corvana::Platform {
namespace {

constexpr std::array ReservedIdentifierKeys{AnalyticsConstants::ReservedAccountIdKey,
                                            AnalyticsConstants::ReservedLegacyPlayerIdKey};

}  // namespace

std::shared_ptr<Analytics> Analytics::Create(IAnalyticsOptions& options, IPlatformIdentification& identification,
                                             std::shared_ptr<IVexil> vexil) {
  const std::shared_ptr<Analytics> analytics(new Analytics(options, identification, std::move(vexil)));
  analytics->playerSubscription =
      identification.PlayerUpdated().Subscribe(Weakly(analytics, &Analytics::OnPlayerUpdated));
  return analytics;
}

Analytics::Analytics(IAnalyticsOptions& options, IPlatformIdentification& identification, std::shared_ptr<IVexil> vexil)
    : vexil(std::move(vexil)) {
  for (const auto& logger : options.Loggers) AddLogger(logger);
  UpdatePlayerId(identification.Player());
}

void Analytics::AddTrackingConsentListener(Callback<bool> consentBlock) {
  Engine::RequireMainThread();
  vexil->AddTrackingConsentListener(std::move(consentBlock));
}

void Analytics::SendEvent(const std::string& eventId, const EventParameters& parameters, bool oneTime) {
  Engine::RequireMainThread();
  // Over a copy, since a logger may add or remove one.
  for (const auto& logger : std::vector(loggers)) logger->LogEvent(eventId, parameters, oneTime);
}

void Analytics::SendEvent(const google::protobuf::Message& message, bool oneTime) {
  Engine::RequireMainThread();
  SendEvent(ProtobufVexilParser::GetProtoName(message), ProtobufVexilParser::ToStringMap(message), oneTime);
}

void Analytics::SetIdentifier(const std::string& key, const Base::JsonValue& value) {
  Engine::RequireMainThread();
  if (std::ranges::count(ReservedIdentifierKeys, key) == 0) vexil->SetHeaderModifier(key, value.ToString());
}

void Analytics::AddLogger(std::shared_ptr<IAnalyticsLogger> loggerInstance) {
  Engine::RequireMainThread();
  if (loggerInstance && std::ranges::count(loggers, loggerInstance) == 0) loggers.push_back(std::move(loggerInstance));
}

void Analytics::RemoveLogger(const std::shared_ptr<IAnalyticsLogger>& loggerInstance) {
  Engine::RequireMainThread();
  std::erase(loggers, loggerInstance);
}

void Analytics::TriggerAllEventsUpload() {
  Engine::RequireMainThread();
  vexil->TriggerAllEventsUpload();
}

void Analytics::Dispose() {
  Engine::RequireMainThread();
  vexil->TriggerAllEventsUpload();
  playerSubscription.Reset();
}

void Analytics::OnPlayerUpdated(IPlatformPlayer& player) {
  // What is queued belongs to the old identifiers. A player update may be raised on another thread.
  vexil->TriggerAllEventsUpload();
  UpdatePlayerId(player);
}

void Analytics::UpdatePlayerId(IPlatformPlayer& player) {
  for (const std::string_view key : ReservedIdentifierKeys) {
    vexil->SetHeaderModifier(std::string(key), player.AccountId);
  }
}

}  // namespace Corvana::Platform
