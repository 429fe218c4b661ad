#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "API/Store/ExtensionPoints.h"

namespace Corvana::Platform::Store {

class IStore;

struct StoreOptions {
  /// Without one, nothing is delivered.
  std::shared_ptr<IContentGiver> ContentGiver{};
  /// Without one the wallet's is used, and without a wallet the device charges nothing.
  std::shared_ptr<ICharger> Charger{};
  /// Without one, nothing is converted.
  std::shared_ptr<ICurrencyConverter> CurrencyConverter{};
  // Without a hook, the player counts as declining.
  std::shared_ptr<ICallIapToAcquireCurrencyHook> CallIapToAcquireCurrencyHook{};
  std::shared_ptr<IConversionConfirmationHook> ConversionConfirmationHook{};
  /// Called once. The store is null when it could not be built or its content could not be fetched. After a failure of
  /// billing it works, without real-money prices.
  std::function<void(IStore*, const std::optional<Error>&)> StoreInitialized{};
  std::int32_t StartPurchaseTimeoutInSeconds = 0;
};

}  // namespace Corvana::Platform::Store
