/*
 * Carries the facade through its life. The constructor registers it as the shared instance, the
 * accessors hand out its services, and Dispose or the destructor disposes of the account and
 * withdraws the registration. OnAuthenticationResult passes a result to the handlers gathered
 * until then. The registration is the one piece of state that platforms share, so each withdraws
 * only its own.
 */
#include "Runtime/Core/CorvanaPlatform.h"

#include <atomic>

#include "API/Analytics/IAnalytics.h"
#include "API/Notifications/INotificationCenter.h"
#include "API/RemoteConfig/IRemoteConfig.h"
#include "Runtime/Core/Account/IPlatformAccountManagerInternal.h"
#include "Runtime/Core/ApplicationEvents/PlatformApplicationEvents.h"
#include "Runtime/Core/Identification/IPlatformIdentificationInternal.h"
#include "Runtime/Core/Networking/IPlatformNetworkingInternal.h"
#include "Runtime/Core/Utilities/CallApp.h"
#include "Runtime/Services/Clans/IClansInternal.h"
#include "Runtime/Services/DeepLink/DeepLinkService.h"
#include "Runtime/Services/Metagame/MetagameConnection.h"
#include "Runtime/Services/Purchases/IPurchasesInternal.h"
#include "Runtime/Services/Store/IStoreInternal.h"
#include "Runtime/Services/Wallet/IWalletInternal.h"
#include "base/Console.h"
#include "engine/loop/MainThread.h"

namespace Corvana::Platform {
namespace {

// Owns nothing and is never dereferenced; it is only set, cleared and compared. That makes it
// harmless for it to be read while a platform is going away.
std::atomic<const CorvanaPlatform*> sharedInstance = nullptr;

}  // namespace

CorvanaPlatform::CorvanaPlatform(ICorvanaPlatformOptions& options, ServiceSet services)
    : Services(std::move(services)), environment(options.Environment) {
  // Replaces an instance registered earlier without asking; HasSharedInstance tells beforehand
  // whether there is one.
  sharedInstance = this;
}

CorvanaPlatform::~CorvanaPlatform() {
  // A sign-in in flight outlives a dropped build, and must not write over the next build's account.
  if (Services.Account) Services.Account->Dispose();
  ReleaseSharedInstance();
}

bool CorvanaPlatform::HasSharedInstance() { return sharedInstance != nullptr; }

void CorvanaPlatform::ResetState() {
  Base::Console::Log("[CorvanaPlatform] Resetting state.");
  // Only the registration goes. The old platform and its services keep running until their owner
  // disposes of them.
  sharedInstance = nullptr;
}

// Required services are dereferenced without a check, so the set must hold them before these
// accessors are called.
IPlatformAccountManager& CorvanaPlatform::Account() const { return *Services.Account; }

IPlatformIdentification& CorvanaPlatform::Identification() const { return *Services.Identification; }

IPlatformNetworking& CorvanaPlatform::NetworkClient() const { return *Services.NetworkClient; }

DeepLink::IDeepLinkService* CorvanaPlatform::DeepLink() const { return Services.DeepLink.get(); }

Purchases::IPurchases* CorvanaPlatform::Purchases() const { return Services.Purchases.get(); }

Wallet::IWallet* CorvanaPlatform::Wallet() const { return Services.Wallet.get(); }

Store::IStore* CorvanaPlatform::Store() const { return Services.Store.get(); }

Clans::IClansCenter* CorvanaPlatform::Clans() const { return Services.Clans.get(); }

Metagame::IMetagameConnection* CorvanaPlatform::MetagameConnection() const { return Services.MetagameConnection.get(); }

void CorvanaPlatform::Dispose() {
  Engine::RequireMainThread();
  // The flag is set before anything is disposed of, so a second call returns here, even one made
  // from within a service's own Dispose.
  if (std::exchange(isDisposed, true)) return;
  if (Services.Account) Services.Account->Dispose();
  if (Services.Analytics) Services.Analytics->Dispose();
  if (Services.NotificationCenter) Services.NotificationCenter->Dispose();
  if (Services.RemoteConfig) Services.RemoteConfig->Dispose();
  if (Services.MetagameConnection) Services.MetagameConnection->Dispose();
  if (Services.DeepLink) Services.DeepLink->Dispose();
  if (Services.Store) Services.Store->Dispose();
  // Raised after the disposals above but before the registration is withdrawn, so
  // HasSharedInstance can still be true while listeners run.
  Services.ApplicationEvents->PlatformDisposed.Raise();
  ReleaseSharedInstance();
}

void CorvanaPlatform::OnAuthenticationResult(IPlatformAuthenticationResult& result) {
  // The list is swapped for an empty one before the loop. Each entry therefore runs for one result
  // only, and a handler added during a call waits for the next result instead of disturbing the
  // iteration.
  for (const auto& handler : std::exchange(AuthenticationResultHandlers, {})) {
    CallApp(Logger(), [&] { Notify(handler, *this, result); });
  }
}

void CorvanaPlatform::ReleaseSharedInstance() const {
  // Clears the registration only if it still names this platform. Say A is built, ResetState runs
  // and B is built: when A is destroyed, the stored B does not match A and stays registered. The
  // local copy is needed because a failed exchange writes the value it found into it.
  const CorvanaPlatform* self = this;
  sharedInstance.compare_exchange_strong(self, nullptr);
}

}  // namespace Corvana::Platform
