#include "Runtime/Services/Purchases/Purchases.h"

#include "Runtime/Core/Utilities/Weakly.h"
#include "Runtime/Services/Purchases/Binding/PurchasesAndroidBinding.h"
#include "Runtime/Services/Purchases/ProductsCache.h"
#include "base/Console.h"
#include "engine/loop/MainThread.h"

namespace Corvana::Platform::Purchases {

using enum PurchaseErrorType;

Purchases::Purchases(std::shared_ptr<IPlatformIdentification> identification, std::shared_ptr<IPlatformLogger> logger,
                     std::shared_ptr<IAnalytics> analytics, std::shared_ptr<IPurchasesNativeBinding> binding)
    : identification(std::move(identification)),
      logger(std::move(logger)),
      analytics(std::move(analytics)),
      nativePurchases(binding ? std::move(binding) : PurchasesAndroidBinding::Create(this->logger)),
      pendingSubscription(nativePurchases->PendingPurchaseSucceeded().Subscribe(
          [this](const Purchase& purchase) { HandlePendingPurchases(purchase); })) {}

void Purchases::Initialize(const PurchasesOptions& options, const std::vector<std::string>& enabledServices,
                           Callback<> onSuccess, Callback<PurchaseError> onFailure) {
  if (isNativeInitialized) {
    const PurchaseError error{AlreadyInitialized,
                              "Sdk was already initialized, please check if it was not initialized in other sdk"};
    Refuse(error, onFailure);
    return Notify(options.PurchasesInitialized, error);
  }
  analytics.SendStartInitEvent();

  // The binding keeps these, and this client keeps the binding, so they hold weakly.
  const auto succeed = Weakly(weak_from_this(), [options, onSuccess = std::move(onSuccess)](Purchases& self) {
    self.OnNativeInitialized(options, onSuccess);
  });
  const auto fail = [weak = weak_from_this(), options, onFailure = std::move(onFailure)](const PurchaseError& error) {
    if (const auto self = weak.lock()) self->analytics.SendFailedInitEvent(error);
    Notify(options.PurchasesInitialized, error);
    Notify(onFailure, error);
  };
  nativePurchases->Initialize(Configure(options.ProductConfigs), enabledServices, options.StartPurchaseTimeoutInSeconds,
                              succeed, fail);
}

Base::Subscription Purchases::PendingPurchaseSucceeded(Callback<Purchase> handler) {
  Engine::RequireMainThread();
  if (!handler) return {};
  auto subscription = pendingPurchaseProcessed.Subscribe(handler);
  const auto binding = nativePurchases;  // The handler may drop the SDK.
  for (const Purchase& purchase : std::exchange(unprocessedPendingPurchases, {})) {
    Base::Console::CallAndReport([&] { binding->Settle(purchase, handler); });
  }
  return subscription;
}

void Purchases::Buy(const PurchaseParams& params, const std::optional<std::string>& replacedSku,
                    Callback<Purchase> onSuccess, Callback<PurchaseError> onFailure) {
  Engine::RequireMainThread();
  const auto type = productTypes.find(params.Sku);
  if (type == productTypes.end()) {
    const auto reason = fmt::format(
        "The SKU {} was not initialized. You must set it in the 'productSKUs' inside the configuration Json.",
        params.Sku);
    return Refuse({ProductNotLoaded, reason}, onFailure);
  }
  nativePurchases->SetPayload(params.CustomMetadata);
  if (type->second == ProductType::Subscription) {
    nativePurchases->BuySubscription(params, replacedSku, std::move(onSuccess), std::move(onFailure));
  } else {
    nativePurchases->BuyProduct(params, std::move(onSuccess), std::move(onFailure));
  }
}

void Purchases::RestorePurchases(Callback<std::vector<Purchase>> onSuccess, Callback<PurchaseError> onFailure) {
  Engine::RequireMainThread();
  if (!CanMakeOperations("RestorePurchases", onFailure)) return;
  nativePurchases->RestorePurchases(std::move(onSuccess), std::move(onFailure));
}

std::optional<std::vector<Product>> Purchases::GetProductsList() const {
  Engine::RequireMainThread();
  return isNativeInitialized ? NativeProducts() : ProductsCache::GetProducts();
}

std::vector<ProductConfiguration> Purchases::Configure(const std::vector<ProductConfiguration>& products) {
  productTypes.clear();
  std::vector<ProductConfiguration> taken;
  for (const ProductConfiguration& product : products) {
    if (!Base::IsBlank(product.Sku) && productTypes.emplace(product.Sku, product.ProductType).second) {
      taken.push_back(product);
    } else {
      logger->LogWarning("Purchases: ignoring the blank or repeated SKU '{0}'.", product.Sku);
    }
  }
  return taken;
}

void Purchases::OnNativeInitialized(const PurchasesOptions& options, const Callback<>& onSuccess) {
  logger->LogDebug("Purchases native systems initialized successfully");
  isNativeInitialized = true;
  analytics.SendSuccessInitEvent();
  playerSubscription = identification->PlayerUpdated().Subscribe(
      [this](IPlatformPlayer& player) { nativePurchases->SetPlayerId(player.AccountId); });
  SetPlayerId();
  ProductsCache::SaveProducts(NativeProducts());
  nativePurchases->SetRetryPopupContent(options.RetryPopupConfig);
  Notify(onSuccess);
  Notify(options.PurchasesInitialized, std::nullopt);
  SetStartPurchaseTimeout(options.StartPurchaseTimeoutInSeconds);
}

void Purchases::SetPlayerId() {
  const std::string playerId = identification->Player().AccountId;
  if (Base::IsBlank(playerId)) {
    return logger->LogWarning(
        "Purchases: playerId is empty! please make sure you set this information. It is very important for analytics!");
  }
  nativePurchases->SetPlayerId(playerId);
}

void Purchases::SetStartPurchaseTimeout(std::int32_t seconds) {
  if (seconds < 0) {
    return logger->LogWarning(
        "Purchases: Timeout for starting purchases is negative! Please make sure you set this information to a greater "
        "or equal to zero value. It is very important for purchases started before products have been loaded!");
  }
  nativePurchases->SetStartPurchaseTimeout(seconds);
}

std::vector<Product> Purchases::NativeProducts() const {
  std::vector<Product> products;
  for (const ProductInfo& info : nativePurchases->GetProductsList().value_or(std::vector<ProductInfo>())) {
    if (const auto type = productTypes.find(info.Sku); type != productTypes.end()) {
      products.push_back({info.Sku, info.Name, info.Price, info.PriceValue, info.CurrencyCode, type->second});
    } else {
      logger->LogWarning("Purchases: ignoring the product '{0}', which is not configured.", info.Sku);
    }
  }
  return products;
}

void Purchases::HandlePendingPurchases(const Purchase& purchase) {
  if (pendingPurchaseProcessed.HandlerCount() == 0) return unprocessedPendingPurchases.push_back(purchase);
  nativePurchases->Settle(purchase, [this](const Purchase& paid) { pendingPurchaseProcessed.Raise(paid); });
}

bool Purchases::CanMakeOperations(const std::string& method, const Callback<PurchaseError>& onFailure) const {
  if (isNativeInitialized) return true;
  analytics.SendNotInitEvent(method);
  Refuse({NotInitialized, "The sdk was not initialized"}, onFailure);
  return false;
}

void Purchases::Refuse(const PurchaseError& error, const Callback<PurchaseError>& onFailure) const {
  logger->LogError("A problem occured :{0} reason: {1}", Base::EnumName(error.Error), error.Reason);
  Notify(onFailure, error);
}

}  // namespace Corvana::Platform::Purchases
