/*
 * Builds the purchases service and starts its initialization, whose outcome arrives in two
 * callbacks that write to the console.
 */
#include "Runtime/Core/Build/BuildPlan.h"
#include "Runtime/Core/Identification/IPlatformIdentificationInternal.h"
#include "Runtime/Services/Purchases/Purchases.h"
#include "base/Console.h"

namespace Corvana::Platform {
namespace {

void InitializePurchases(Purchases::IPurchasesInternal& purchases, const PurchasesOptions& options) {
  purchases.Initialize(
      options, {}, [] { Base::Console::Log("Purchases initialization succeeded."); },
      [](const Purchases::PurchaseError& error) {
        Base::Console::Error("Purchases initialization failed. Error={0}", error.ToString());
      });
}

}  // namespace

void SetupPurchases(BuildContext& build) {
  ServiceSet& services = build.Facade.Services;
  // The test looks at the planned store, not at services.Store, so it holds whether or not the
  // store has been built yet. The analytics, by contrast, must already exist.
  if (!build.Plan.Purchases || build.Plan.Store || !services.Analytics) return;
  services.Purchases =
      std::make_shared<Purchases::Purchases>(services.Identification, services.Logger, services.Analytics);
  // The service is in the set before the outcome is known. After a failed initialization the
  // pointer therefore stays set, and the facade still returns it.
  InitializePurchases(*services.Purchases, *build.Plan.Purchases);
}

}  // namespace Corvana::Platform
