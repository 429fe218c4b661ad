#include "Runtime/Services/Store/Providers/PurchaseProvider.h"

#include <exception>

#include "API/Store/Errors.h"
#include "Runtime/Services/Store/Providers/Utils/PurchaseProductValidator.h"

namespace Corvana::Platform::Store {

void PurchaseProvider::Buy(const PurchaseParams& params, Callback<Content> success, Callback<Error> failure) {
  const auto [product, error] = PurchaseProductValidator::Validate(*cache, params.ProductId);
  if (error) return Notify(failure, *error);
  Buy(*product, params, std::move(success), std::move(failure));
}

void PurchaseProvider::Buy(IReadOnlyProduct& product, const PurchaseParams& params, Callback<Content> success,
                           Callback<Error> failure) {
  const Sale sale{product, params, std::move(success), std::move(failure)};
  if (product.IsIap()) return BuyWithMoney(sale);
  BuyWithCurrency(sale);
}

void PurchaseProvider::BuyWithMoney(const Sale& sale) {
  const auto paid = [self = shared_from_this(), sale](const IapOrder& order) {
    self->threading->Dispatch([self, sale, order] { self->DeliverAndClaim(sale, order); }).Forget();
  };
  purchaseIapProvider->BuyProduct(sale.Product, sale.Params, paid, sale.Failure);
}

void PurchaseProvider::DeliverAndClaim(const Sale& sale, IReadOnlyIapOrder& order) {
  // An order that was not delivered stays unclaimed, so the service still knows that it is owed.
  if (const auto error = Deliver(sale.Product)) return Notify(sale.Failure, *error);

  const auto claim = [claims = claimProductOrderProvider, sale, order] {
    claims->ClaimProductOrder(order, sale.Success, sale.Failure);
  };
  if (!webhookNotifier) return claim();
  webhookNotifier->SendNewPurchase(order.TransactionId, order.Sku, sale.Product.Id,
                                   sale.Params.CustomMetadata.value_or(Base::TextMap()), claim, sale.Failure);
}

void PurchaseProvider::BuyWithCurrency(const Sale& sale) {
  if (const auto error = Charge(sale)) return Notify(sale.Failure, *error);
  if (const auto error = Deliver(sale.Product)) return Notify(sale.Failure, *error);
  purchaseUsingCurrencyProvider->BuyProduct(sale.Product, sale.Params, sale.Success, sale.Failure);
}

std::optional<Error> PurchaseProvider::Charge(const Sale& sale) {
  const auto placement = sale.Params.AnalyticsPlacement.value_or(AnalyticsPlacement::OptimisticPurchaseCharging);
  try {
    if (currencyCharger->SpendCurrencies(sale.Product.Price.Cost(), placement.Value)) return std::nullopt;
    return Errors::InsufficientCurrencies;
  } catch (const std::exception& exception) {
    return Errors::InsufficientCurrencies.WithMetadata({{"error", exception.what()}});
  }
}

std::optional<Error> PurchaseProvider::Deliver(IReadOnlyProduct& product) {
  try {
    contentGiver->Give(product.Content);
  } catch (const std::exception& exception) {
    return Errors::PurchaseFailed.WithMetadata({{"error", exception.what()}});
  }
  try {
    cache->DecreaseProductSupply(product.Id);
  } catch (const ProductNotFound&) {  // NOLINT(bugprone-empty-catch)
    // An offer, or a product that a refresh took away while the player paid.
  }
  return std::nullopt;
}

}  // namespace Corvana::Platform::Store
