#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Runtime/Core/Utilities/EngineAndroidActivity.h"
#include "Runtime/Services/Purchases/Binding/AndroidNativeBridge.h"
#include "Runtime/Services/Purchases/Binding/BillingListener.h"
#include "Runtime/Services/Purchases/Binding/BillingMessages.h"
#include "Runtime/Services/Purchases/Binding/IPurchasesNativeBinding.h"

namespace Corvana::Platform::Purchases {

/// Billing through the Java side, which answers only the binding created last. When a binding is replaced or dropped,
/// what waits on it fails, and a payment under way reaches its successor as a pending purchase.
class PurchasesAndroidBinding final : public IPurchasesNativeBinding,
                                      public IBillingObserver,
                                      public std::enable_shared_from_this<PurchasesAndroidBinding> {
 public:
  /// A binding that listens to the Java side.
  [[nodiscard]] static std::shared_ptr<PurchasesAndroidBinding> Create(std::shared_ptr<IPlatformLogger> logger);

  explicit PurchasesAndroidBinding(std::shared_ptr<IPlatformLogger> logger) : logger(std::move(logger)) {}
  ~PurchasesAndroidBinding() override { Retire(); }

  [[nodiscard]] Base::Event<const Purchase&>& PendingPurchaseSucceeded() override { return pendingPurchaseSucceeded; }
  void Settle(const Purchase& purchase, const Callback<Purchase>& grant) override;

  void Initialize(const std::vector<ProductConfiguration>& productsList,
                  const std::vector<std::string>& enabledServices, std::int32_t startPurchaseTimeout,
                  Callback<> onSuccess, Callback<PurchaseError> onFailure) override;
  void SetPlayerId(const std::string& playerId) override;
  void SetStartPurchaseTimeout(std::int32_t /*timeoutInSeconds*/) override {}
  void SetRetryPopupContent(const RetryPopupConfig& config) override;

  void SetPayload(const Base::TextMap& payload) override { nextPayload = payload; }
  void BuyProduct(const PurchaseParams& params, Callback<Purchase> onSuccess,
                  Callback<PurchaseError> onFailure) override;
  void BuySubscription(const PurchaseParams& params, const std::optional<std::string>& idToReplace,
                       Callback<Purchase> onSuccess, Callback<PurchaseError> onFailure) override;

  void RestorePurchases(Callback<std::vector<RestoredPurchase>> onSuccess, Callback<PurchaseError> onFailure) override;
  [[nodiscard]] std::optional<std::vector<ProductInfo>> GetProductsList() const override;

 private:
  template <class... Values>
  struct Waiter {
    Callback<Values...> OnSuccess;
    Callback<PurchaseError> OnFailure;
  };
  struct WaitingPurchase {
    std::string Sku;
    Callback<Purchase> OnSuccess;
    Callback<PurchaseError> OnFailure;
    /// What reached the store of the payload.
    Base::TextMap Payload{};
  };

  void OnProductsUpdateFinished(const std::string& errorReason) override;
  void OnPurchasesRestoreFinished(const std::string& resultString) override;
  void OnPurchaseSuccess(const std::string& successString) override;
  void OnPurchaseError(const std::string& errorString) override;
  void OnException(const std::string& error) override;
  void OnReplaced() override { Retire(); }

  // Each hands an answer to whoever waits for it.
  void ProductsUpdated(const PurchaseEventArgs& answer);
  void PurchasesRestored(const RestoreEventArgs& answer);
  void PurchaseFinished(const TransactionEventArgs& answer);

  /// Makes the Java calls that start an operation. Returns the reason when no answer will come.
  [[nodiscard]] std::optional<std::string> TryToStart(const Callback<>& calls) const;
  void Buy(WaitingPurchase purchase, const Callback<>& call);
  [[nodiscard]] bool WasGranted(const Purchase& purchase) const;
  /// The payment is the waiting purchase's: its SKU, and its payload where the store gave one back. Another purchase of
  /// the SKU, whose payment was pending, may complete meanwhile.
  [[nodiscard]] static bool IsPaymentOf(const WaitingPurchase& waiting, const Purchase& payment);
  void Retire();

  const std::unique_ptr<IAndroidNativeBridge> androidNative =
      std::make_unique<AndroidNativeBridge>("com.corvanaworks.platform_engine.services.purchases.BillingWrapper");
  const Engine::JavaObject activity = EngineAndroidActivity::Context();
  const std::shared_ptr<IPlatformLogger> logger;
  Base::Event<const Purchase&> pendingPurchaseSucceeded;
  std::deque<Waiter<>> initializations;
  std::deque<Waiter<std::vector<RestoredPurchase>>> restores;
  std::optional<WaitingPurchase> currentPurchase;
  /// Held back until its purchase is admitted, so that a refused one can't replace the payload of the one that waits.
  Base::TextMap nextPayload;
  std::vector<Purchase> granted;
  bool isRetired = false;
};

}  // namespace Corvana::Platform::Purchases
