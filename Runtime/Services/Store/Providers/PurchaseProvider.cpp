/*
 * Carries a purchase from payment to claim. A real-money sale waits for billing, gives the content
 * through DeliveredOrders, lowers the supply and claims the order. A currency sale charges the
 * wallet, gives the content and then passes the purchase on to the service. Late payments and
 * orders that the service still holds open have no sale behind them, so their product is first
 * looked up in the cached catalogue. DeliveredOrders and OpenPurchases link these flows: one knows
 * which orders were given, the other which purchases were started.
 */
#include "Runtime/Services/Store/Providers/PurchaseProvider.h"

#include <algorithm>
#include <exception>
#include <span>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "API/Store/Errors.h"
#include "Runtime/Services/Store/Cache/DeliveredOrders.h"
#include "Runtime/Services/Store/Cache/OpenPurchases.h"
#include "Runtime/Services/Store/CustomPayloadKeys.h"
#include "Runtime/Services/Store/Providers/Utils/PurchaseProductValidator.h"
#include "base/Console.h"

namespace Corvana::Platform::Store {
namespace {

// Charging and refunding both ask here, so a returned amount is booked under the reason it was
// spent with.
AnalyticsPlacement ChargingReason(const auto& sale) {
  return sale.Params.AnalyticsPlacement.value_or(AnalyticsPlacement::OptimisticPurchaseCharging);
}

}  // namespace

void PurchaseProvider::Buy(const PurchaseParams& params, Callback<Content> success, Callback<Error> failure,
                           const Gift& gift) {
  const auto [product, error] = PurchaseProductValidator::Validate(*cache, params.ProductId);
  // The failure is wrapped here because this path ends before the other Buy can wrap it. If a
  // top-up gave something first, even a validation error carries the key.
  if (error) return Notify(gift.Telling(std::move(failure)), *error);
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): the validation holds a product where it holds no error.
  Buy(*product, params, std::move(success), std::move(failure), gift);
}

void PurchaseProvider::Buy(IReadOnlyProduct& product, const PurchaseParams& params, Callback<Content> success,
                           Callback<Error> failure, const Gift& gift) {
  // The sale holds the product and parameters by value, because the answers can come after the
  // caller's references are gone. The failure is wrapped once here, so later steps pass
  // sale.Failure on as it is.
  const Sale sale{product, params, std::move(success), gift.Telling(std::move(failure)), gift};
  if (product.IsIap()) return BuyWithMoney(sale);
  BuyWithCurrency(sale);
}

void PurchaseProvider::Listen() {
  // The callback holds this object weakly, since this object owns the provider that gets the
  // callback, and a strong reference could keep both alive. weak_from_this needs a shared owner,
  // which doesn't exist yet inside the constructor.
  purchaseIapProvider->OnLatePurchase([weak = weak_from_this()](const Purchases::Purchase& purchase) {
    const auto self = weak.lock();
    if (!self) throw std::runtime_error("The store is gone.");
    self->DeliverLate(purchase);
  });
}

void PurchaseProvider::ClaimPending(IReadOnlyIapOrder& order, Callback<Content> success, Callback<Error> failure) {
  const Gift gift;
  Callback<Error> told = gift.Telling(std::move(failure));
  try {
    // Without a transaction, nothing would tell a second listing of the order from another one.
    if (order.TransactionId.empty()) {
      throw std::runtime_error(fmt::format("The order {} has no transaction, so it can't be given once.", order.Id));
    }
    DeliveredOrders::Deliver(order, [this, &order, &gift] {
      contentGiver->GiveOrder(ContentOf(order), order.TransactionId);
      // Marked inside the delivery too, so that an error thrown after the content was handed over
      // still says that it was given.
      gift.Given();
    });
    // Covers an order that was given before, for which the lambda above has nothing to do.
    gift.Given();
  } catch (...) {
    return Notify(told, Errors::PurchaseFailed.WithMetadata({{"error", Base::MessageOf(std::current_exception())}}));
  }
  Claim(order, std::move(success), std::move(told));
}

Content PurchaseProvider::ContentOf(IReadOnlyIapOrder& order) const {
  const SharedStoreContent content = cache->StoreContent();
  // Without a loaded catalogue the range is empty, and the search ends in the exception below.
  for (const Product& product : content ? std::span(content->Products) : std::span<const Product>()) {
    if (product.IsIap() && product.Id == order.ProductId) return product.Content;
  }
  throw std::runtime_error(
      fmt::format("The catalogue sells no product {} for real money, which the order {} was paid for.", order.ProductId,
                  order.TransactionId));
}

void PurchaseProvider::BuyWithMoney(const Sale& sale) {
  const auto paid = [self = shared_from_this(), sale](const IapOrder& order) {
    // The order is copied, since the dispatched work may run after this callback has returned.
    const Task<> delivered = self->threading->Dispatch([self, sale, order] { self->DeliverAndClaim(sale, order); });
    // Billing answers on the main thread, where the delivery has run inside the call. What it threw keeps the
    // transaction open.
    if (delivered.IsCompleted()) delivered.Result();
  };
  purchaseIapProvider->BuyProduct(sale.Product, sale.Params, paid, sale.Failure);
}

void PurchaseProvider::DeliverAndClaim(const Sale& sale, IReadOnlyIapOrder& order) {
  GivePayment(order, sale.Product.Content, sale.Gift);
  LowerSupply(sale.Product);

  const auto claim = [self = shared_from_this(), sale, order] { self->Claim(order, sale.Success, sale.Failure); };
  // Where there is a notifier, the claim is handed to it instead of being made here.
  if (!webhookNotifier) return claim();
  webhookNotifier->SendNewPurchase(order.TransactionId, order.Sku, sale.Product.Id,
                                   sale.Params.CustomMetadata.value_or(Base::TextMap()), claim, sale.Failure);
}

void PurchaseProvider::DeliverLate(const Purchases::Purchase& purchase) {
  if (const auto given = DeliveredOrders::ProductOf(purchase.OrderId)) {
    // Given before the phone's store could finish it: it needs no content, and the catalogue may have changed since.
    const IapOrder order{{.ProductId = *given}, purchase.OrderId, purchase.Sku};
    // The content is out already, so nothing will need the started purchases back and the returned
    // list is dropped.
    std::ignore = OpenPurchases::Given(order.Sku);
    DeliveredOrders::Paid(order);
    return Claim(order, {}, {});
  }
  const Product product = ProductPaidFor(purchase);
  const IapOrder order{{.ProductId = product.Id}, purchase.OrderId, purchase.Sku};
  GivePayment(order, product.Content, Gift());
  LowerSupply(product);
  // A claim that fails leaves the order pending on the service, where ClaimPendingOrders finds it.
  Claim(order, {}, {});
}

// Several products can share a SKU, so the SKU alone may not settle it. Say it sells A and B: a
// payload that names B gives B, and one that names C is passed over for the recorded start. With
// neither a usable payload nor a recorded start, two candidates throw, while a single one is
// taken.
Product PurchaseProvider::ProductPaidFor(const Purchases::Purchase& purchase) const {
  const SharedStoreContent content = cache->StoreContent();
  std::vector<Product> sold;
  for (const Product& product : content ? std::span(content->Products) : std::span<const Product>()) {
    if (product.IsIap() && product.Price.Sku == purchase.Sku) sold.push_back(product);
  }
  // The payload names the product, unless the app's metadata replaced it with one that the SKU doesn't sell.
  if (const auto named = PayloadProductId(purchase)) {
    const auto product = std::ranges::find(sold, *named, &Product::Id);
    if (product != sold.end()) return *product;
  }
  // Billing gave the payment back without its payload.
  if (const auto started = OpenPurchases::ProductOf(purchase.Sku)) {
    const auto product = std::ranges::find(sold, *started, &Product::Id);
    // Unlike the payload, a recorded start that the SKU no longer sells ends the search. Going on
    // could give the one product left, which isn't the one that the purchase was started for.
    if (product == sold.end()) {
      throw std::runtime_error(fmt::format("The catalogue no longer sells the product {} that the SKU {} was paid for.",
                                           *started, purchase.Sku));
    }
    return *product;
  }
  // Paid outside this app, or before it kept its purchases.
  if (sold.empty()) throw std::runtime_error(fmt::format("The catalogue has no product of the SKU {}.", purchase.Sku));
  if (sold.size() > 1) {
    throw std::runtime_error(
        fmt::format("The catalogue has {} products of the SKU {}, and nothing tells which one was paid for.",
                    sold.size(), purchase.Sku));
  }
  return sold.front();
}

void PurchaseProvider::Claim(IReadOnlyIapOrder& order, Callback<Content> success, Callback<Error> failure) {
  // Keeps its own copy of the transaction ID, as the answer can come after the order is gone.
  // DeliverLate passes empty callbacks, so success may be empty here.
  const auto claimed = [transactionId = order.TransactionId, success = std::move(success)](const Content& content) {
    DeliveredOrders::Claimed(transactionId);
    Notify(success, content);
  };
  claimProductOrderProvider->ClaimProductOrder(order, claimed, std::move(failure));
}

void PurchaseProvider::BuyWithCurrency(const Sale& sale) {
  if (const auto error = Charge(sale)) return Notify(sale.Failure, *error);
  try {
    contentGiver->Give(sale.Product.Content);
    sale.Gift.Given();
  } catch (...) {
    const std::string reason = Base::MessageOf(std::current_exception());
    // Returns the same cost that Charge took, before the caller hears of the failure.
    currencyCharger->ReturnCurrencies(sale.Product.Price.Cost(), ChargingReason(sale).Value);
    return Notify(sale.Failure, Errors::PurchaseFailed.WithMetadata({{"error", reason}}));
  }
  LowerSupply(sale.Product);
  purchaseUsingCurrencyProvider->BuyProduct(sale.Product, sale.Params, sale.Success, sale.Failure);
}

// Nothing means that the wallet paid. A charger that answers false gives the plain
// InsufficientCurrencies error, and one that throws adds its message. The handler for
// ExtensionNotReady has to stand first, because handlers are tried in order and the general one
// would report a lack of currency.
std::optional<Error> PurchaseProvider::Charge(const Sale& sale) {
  try {
    if (currencyCharger->SpendCurrencies(sale.Product.Price.Cost(), ChargingReason(sale).Value)) return std::nullopt;
    return Errors::InsufficientCurrencies;
  } catch (const ExtensionNotReady& exception) {
    return Errors::NotInitialized.WithMetadata({{"error", exception.what()}});
  } catch (const std::exception& exception) {
    return Errors::InsufficientCurrencies.WithMetadata({{"error", exception.what()}});
  }
}

void PurchaseProvider::GivePayment(IReadOnlyIapOrder& order, IReadOnlyContent& content, const Gift& gift) {
  DeliveredOrders::Deliver(order, [this, &order, &content, &gift] {
    // In the write that has the order given.
    std::vector<OpenPurchases::Purchase> started = OpenPurchases::Given(order.Sku);
    try {
      contentGiver->GiveOrder(content, order.TransactionId);
    } catch (...) {
      // Puts the started purchases back, so that ProductPaidFor can still name the product if
      // billing delivers this payment again without its payload.
      OpenPurchases::Restore(order.Sku, std::move(started));
      throw;
    }
    gift.Given();
  });
  gift.Given();
  DeliveredOrders::Paid(order);
}

// Callers have given the content by now, so a product missing from the cache must not turn the
// sale into a failure.
void PurchaseProvider::LowerSupply(IReadOnlyProduct& product) {
  try {
    cache->DecreaseProductSupply(product.Id);
  } catch (const ProductNotFound&) {  // NOLINT(bugprone-empty-catch): an offer, or one that a refresh took away.
  }
}

}  // namespace Corvana::Platform::Store
