// What an app has around the code of docs/sdk.md. The build puts each C++ block of the guide after this, in a function
// of its own (a coroutine when it awaits) unless the block is a whole file, and compiles them as an app compiles its
// code, so that the build fails when the guide's code no longer compiles against the SDK. Nothing runs them, so the
// app's handlers are only declared.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "API/Audience/IAudiences.h"
#include "API/Clans/IClansCenter.h"
#include "API/Configuration/IConfiguration.h"
#include "API/Core/CorvanaPlatformBuilder.h"
#include "API/DeepLink/IDeepLinkService.h"
#include "API/Logging/IPlatformLogger.h"
#include "API/Metagame/IMetagameConnection.h"
#include "API/Purchases/IPurchases.h"
#include "API/Store/Errors.h"
#include "API/Store/IStore.h"
#include "base/Event.h"
#include "base/JsonMapping.h"
#include "engine/scene/Assets.h"
#include "engine/tasks/Task.h"

using namespace Corvana::Platform;

struct Tuning {
  int CarSpeed = 1;

  static constexpr auto Fields = std::tuple{Base::Key{"car_speed", &Tuning::CarSpeed}};
};

struct Invite {
  std::string Code;

  static constexpr auto Fields = std::tuple{Base::Key{"code", &Invite::Code}};
};

struct InventoryQuery {
  std::string PlayerId;

  static constexpr auto Fields = std::tuple{Base::Key{"player_id", &InventoryQuery::PlayerId}};
};

struct Inventory {
  int Coins = 0;

  static constexpr auto Fields = std::tuple{Base::Key{"coins", &Inventory::Coins}};
};

void PlayGame();
void ShowBillingState(const std::optional<Purchases::PurchaseError>& error);
void GrantAndSave(const Purchases::Purchase& purchase);
void ApplyTuning(const Result<std::shared_ptr<Tuning>>& tuning);
void JoinTeam(const Invite& invite);
void ShareUrl(const DeepLink::ShortLink& link);
void ShowClan(const Clans::Clan& clan);
void ShowJoined(Clans::JoinClanResult result);
void ShowGranted(const Store::Content& content);
InventoryQuery MakeQuery();
/// Tells the player what failed, whichever service's error it is.
inline constexpr auto ShowError = [](const auto& /*error*/) {};

extern CorvanaPlatformBuilder builder;
extern std::shared_ptr<ICorvanaPlatform> platform;
extern std::shared_ptr<Tuning> defaults;
extern std::string code;
extern std::string clanId;
// Dropping a subscription ends it, so the app keeps it.
extern Base::Subscription pending;
extern Base::Subscription links;
