#pragma once

#include "Runtime/Core/Build/BuildPlan.h"

namespace Corvana::Platform {

void SetupWallet(BuildContext& build);
/// The store brings a billing client of its own.
void SetupStore(BuildContext& build);
/// The wallet and the store act as the player, so they start once the account is authenticated.
void InitializeInGameEconomyServices(BuildContext& build);

}  // namespace Corvana::Platform
