#pragma once

#include "Runtime/Core/Build/BuildPlan.h"

namespace Corvana::Platform {

void SetupWallet(BuildContext& build);
/// The store brings a billing client of its own, and billing without a store is not among the enabled services.
void SetupStore(BuildContext& build);
/// The wallet and the store act as the player, so they start once the account is authenticated; billing without a
/// store starts at once.
void InitializeInGameEconomyServices(BuildContext& build);

}  // namespace Corvana::Platform
