// What an app has around a block of docs/sdk.md: its handlers and the variables that the blocks share. The build puts
// each C++ block of the guide after this, in a source of its own, and compiles it as an app compiles its code, so that
// the build fails when a block no longer compiles against the SDK from the includes that it names. So nothing of the
// SDK is declared here but forward, and a handler takes whatever it is given. Nothing runs the blocks.
#pragma once

#include <memory>
#include <string>

namespace Base {
class Subscription;
}

namespace Corvana::Platform {
class CorvanaPlatformBuilder;
class ICorvanaPlatform;
}  // namespace Corvana::Platform

using namespace Corvana::Platform;

void PlayGame();
inline constexpr auto ShowBillingState = [](const auto& /*error*/) {};
inline constexpr auto GrantAndSave = [](const auto& /*purchase*/) {};
inline constexpr auto ApplyTuning = [](const auto& /*tuning*/) {};
inline constexpr auto JoinTeam = [](const auto& /*invite*/) {};
inline constexpr auto ShareUrl = [](const auto& /*link*/) {};
inline constexpr auto ShowClan = [](const auto& /*clan*/) {};
inline constexpr auto ShowJoined = [](auto /*result*/) {};
inline constexpr auto ShowGranted = [](const auto& /*content*/) {};
/// Tells the player what failed, whichever service's error it is.
inline constexpr auto ShowError = [](const auto& /*error*/) {};

extern CorvanaPlatformBuilder builder;
extern std::shared_ptr<ICorvanaPlatform> platform;
extern std::string code;
extern std::string clanId;
// Dropping a subscription ends it, so the app keeps it.
extern Base::Subscription pending;
extern Base::Subscription links;
extern Base::Subscription news;
