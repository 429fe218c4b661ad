#include "Runtime/Core/Build/EconomyServices.h"

#include <memory>
#include <string>
#include <utility>

#include "API/Store/Errors.h"
#include "Runtime/Core/Account/IPlatformAccountManagerInternal.h"
#include "Runtime/Core/Account/SignInWatch.h"
#include "Runtime/Core/Identification/IPlatformIdentificationInternal.h"
#include "Runtime/Core/Networking/IPlatformNetworkingInternal.h"
#include "Runtime/Services/Purchases/Purchases.h"
#include "Runtime/Services/Store/Store.h"
#include "Runtime/Services/Wallet/Wallet.h"
#include "base/Console.h"
#include "engine/loop/MainThread.h"

namespace Corvana::Platform {
namespace {

/// A start that may come after the builder has gone. Options are read only for a service that exists.
struct EconomyStart {
  ServiceSet Services;
  Wallet::WalletOptions WalletOptions;
  Store::StoreOptions StoreOptions;

  void Initialize() const {
    if (Services.Wallet && Services.Store) return InitializeStoreWithWallet();
    if (Services.Store) return InitializeStore(StoreOptions);
    InitializeWallet();
  }

  void InitializeWallet() const {
    Services.Wallet->Initialize(WalletOptions, Services.Analytics, Services.NetworkClient);
  }

  void InitializeStore(const Store::StoreOptions& options) const {
    Services.Store->Initialize(
        options, {Services.Purchases, Services.Analytics, Services.Identification, Services.NetworkClient});
  }

  /// Tells the start-up callbacks that the start waits for a sign-in, with the account's error.
  void TellFailedSignIn(const PlatformAccountError& error) const {
    if (Services.Wallet && WalletOptions.Initialized) {
      WalletOptions.Initialized(Services.Wallet.get(),
                                Wallet::WalletError{Wallet::WalletErrorType::NotInitialized, error.Message});
    }
    if (Services.Store && StoreOptions.StoreInitialized) {
      StoreOptions.StoreInitialized(Services.Store.get(),
                                    Error{.Code = std::to_string(error.Code), .Message = error.Message});
    }
  }

  void InitializeStoreWithWallet() const {
    InitializeWallet();
    Store::StoreOptions options = StoreOptions;
    if (!options.Charger) options.Charger = Services.Wallet->CurrencyCharger();
    if (!options.CurrencyConverter) options.CurrencyConverter = Services.Wallet->CurrencyConverter();
    InitializeStore(options);
  }
};

/// A service that could not be built still answers its start-up callback once, after the build.
template <class... Args>
void AnswerLeftOut(const std::function<void(Args...)>& callback, std::decay_t<Args>... answer) {
  if (callback) Engine::MainThread::Post([callback, answer...] { callback(answer...); });
}

constexpr auto NeedsAnalytics = "{} was not built, because it needs analytics: call WithAnalytics.";

void InitializePurchases(Purchases::IPurchasesInternal& purchases, const PurchasesOptions& options) {
  purchases.Initialize(
      options, {}, [] { Base::Console::Log("Purchases initialization succeeded."); },
      [](const Purchases::PurchaseError& error) {
        Base::Console::Error("Purchases initialization failed. Error={0}", error.ToString());
      });
}

void WarnOfOwnAdapters(const Store::StoreOptions& options, IPlatformLogger& logger) {
  if (options.Charger) {
    logger.LogWarning(
        "Wallet has been enabled, but your game provided a charger through StoreOptions.The charger provided through "
        "store options will be used instead of the charger from Wallet.");
  }
  if (options.CurrencyConverter) {
    logger.LogWarning(
        "Wallet has been enabled, but your game provided a currency converter through StoreOptions.The currency "
        "converter provided through store options will be used instead of the currency converter from Wallet.");
  }
}

void StartWhenAuthenticated(BuildContext& build) {
  const ServiceSet& services = build.Facade.Services;
  const EconomyStart start{services, build.Plan.Wallet.value_or(Wallet::WalletOptions()),
                           build.Plan.Store.value_or(Store::StoreOptions())};
  if (services.Wallet && services.Store) WarnOfOwnAdapters(start.StoreOptions, *services.Logger);

  // A phone is often offline at launch, so a failed sign-in is not the end: any later one of the run will do. An app
  // that waits for the start-up callbacks hears meanwhile why they wait, and hears them again at that start.
  build.Facade.AuthenticationResultHandlers.push_back(
      [start](ICorvanaPlatform&, IPlatformAuthenticationResult& result) {
        if (result.Error) start.TellFailedSignIn(*result.Error);
      });
  build.Facade.EconomyStart = OnceAuthenticated(*services.Account, [start] { start.Initialize(); });
}

}  // namespace

void SetupWallet(BuildContext& build) {
  if (!build.Plan.Wallet) return;
  ServiceSet& services = build.Facade.Services;
  if (!services.Analytics) {
    Base::Console::Warning("WalletOptions was set but not all dependencies are initialized.");
    return AnswerLeftOut(
        build.Plan.Wallet->Initialized, nullptr,
        Wallet::WalletError{Wallet::WalletErrorType::NotInitialized, fmt::format(NeedsAnalytics, "The wallet")});
  }
  services.Wallet = std::make_shared<Wallet::Wallet>(services.Threading, services.Logger);
  build.EnabledServices.push_back(PlatformService::Wallet);
}

void SetupStore(BuildContext& build) {
  ServiceSet& services = build.Facade.Services;
  const auto newPurchases = [&services] {
    return std::make_shared<Purchases::Purchases>(services.Identification, services.Logger, services.Analytics);
  };
  if (!build.Plan.Store) {
    if (!build.Plan.Purchases) return;
    if (services.Analytics) {
      services.Purchases = newPurchases();
    } else {
      AnswerLeftOut(build.Plan.Purchases->PurchasesInitialized,
                    Purchases::PurchaseError{Purchases::PurchaseErrorType::FailedToInitialize,
                                             fmt::format(NeedsAnalytics, "Billing")});
    }
    return;
  }
  if (build.Plan.Purchases) Base::Console::Warning("PurchasesOptions will be ignored because StoreOptions are set.");
  if (!services.Analytics) {
    Base::Console::Warning("StoreOptions was set but not all dependencies are initialized.");
    return AnswerLeftOut(
        build.Plan.Store->StoreInitialized, nullptr,
        Error{.Code = Store::Errors::NotInitialized.Code, .Message = fmt::format(NeedsAnalytics, "The store")});
  }
  services.Purchases = newPurchases();
  services.Store = std::make_shared<Store::Store>(services.Threading, services.Logger);
  build.EnabledServices.insert(build.EnabledServices.end(), {PlatformService::Store, PlatformService::Purchases});
}

void InitializeInGameEconomyServices(BuildContext& build) {
  const ServiceSet& services = build.Facade.Services;
  if (services.Wallet || services.Store) StartWhenAuthenticated(build);
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): a service is built only from its plan.
  if (services.Purchases && !services.Store) InitializePurchases(*services.Purchases, *build.Plan.Purchases);
}

}  // namespace Corvana::Platform
