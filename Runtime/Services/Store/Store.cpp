/*
 * Guards the store's public calls and brings the service up in order: providers, catalogue,
 * billing. Billing needs the SKUs of the catalogue, so it starts from the catalogue's success
 * callback, and the state turns Initialized only when billing has answered, whether well or badly.
 * Public requests check the main thread and that state, and then go to the store provider or the
 * purchase attempt. Dispose can come at any point, so the start-up callbacks are wrapped to look
 * at the state first.
 */
#include "Runtime/Services/Store/Store.h"

#include <functional>
#include <utility>

#include "API/Store/Errors.h"
#include "Runtime/Services/Store/Adapters/NullAdapters.h"
#include "engine/loop/MainThread.h"

namespace Corvana::Platform::Store {
namespace {

using std::make_shared;

// The one source that Buy accepts for an offer product, compared exactly, case included.
constexpr auto OfferSource = "Belvane";

template <class NullAdapter, class Interface>
std::shared_ptr<Interface> OrNull(const std::shared_ptr<Interface>& adapter, const auto&... args) {
  return adapter ? adapter : make_shared<NullAdapter>(args...);
}

// Real-money orders come first, then the metagame ones, each group in its own order.
std::vector<Order> PlainOrders(IReadOnlyPendingOrders& pending) {
  std::vector<Order> orders(pending.IapOrders.begin(), pending.IapOrders.end());
  orders.insert(orders.end(), pending.MetagameOrders.begin(), pending.MetagameOrders.end());
  return orders;
}

/// Gives the order and then claims it. Why that failed, or nothing.
Task<std::optional<Error>> AwaitClaim(IPurchaseProvider& purchases, IReadOnlyIapOrder& order) {
  // Both callbacks hold copies that complete the same task, so it ends with whichever is called
  // first. An empty optional stands for success.
  const Engine::CompletionSource<std::optional<Error>> ended;
  purchases.ClaimPending(
      order, [ended](const Content&) { ended.TrySetResult(std::nullopt); },
      [ended](const Error& error) { ended.TrySetResult(error); });
  return ended.GetTask();
}

}  // namespace

// Wraps a start-up step so that it is skipped after Dispose, when the app is told NotInitialized
// with a null store instead. The wrapper holds the Store and a copy of the options until the
// answer comes. It passes on whatever arguments the callback gets, and std::invoke lets the step
// be a lambda or a member function.
template <class Step>
auto Store::UnlessDisposed(const StoreOptions& options, Step step) {
  return [self = shared_from_this(), options, step = std::move(step)](const auto&... args) {
    if (self->state == State::Disposed) return Notify(options.StoreInitialized, nullptr, Errors::NotInitialized);
    std::invoke(step, *self, options, args...);
  };
}

void Store::Initialize(const StoreOptions& options, const StoreDependencies& services) {
  // Only NotInitialized gets through, so a disposed store can't be started again, while one whose
  // catalogue request failed can. A refused call is just logged, and StoreInitialized isn't called
  // for it.
  if (state != State::NotInitialized) {
    return logger->LogError("Ignoring request to initialize Store because it was already requested before");
  }
  // Set before the request, because an answer that came within the call would otherwise have its
  // state overwritten.
  state = State::Initializing;
  CreateProviders(options, services);
  const auto fetched = [purchases = services.Purchases](Store& self, const StoreOptions& options,
                                                        const SharedStoreContent&) {
    self.StartBilling(options, *purchases);
  };
  storeProvider->RequestStoreContent(UnlessDisposed(options, fetched),
                                     UnlessDisposed(options, &Store::OnContentFailed));
}

void Store::Dispose() {
  // The exchange makes a second call do nothing, and storeProvider is null when Initialize never
  // got as far as creating it. The state changes first, so that a start-up answer arriving from
  // now on is turned away.
  if (std::exchange(state, State::Disposed) == State::Disposed || !storeProvider) return;
  storeProvider->AttemptPurchaseProvider()->Dispose();
}

void Store::RequestStoreContent(Callback<SharedStoreContent> success, Callback<Error> failure) {
  Engine::RequireMainThread();
  // CheckInitialized has already told the failure when it returns false, so nothing more is
  // reported here. The other requests rely on this too.
  if (CheckInitialized(failure)) storeProvider->RequestStoreContent(std::move(success), std::move(failure));
}

SharedStoreContent Store::GetStoreContent() const {
  Engine::RequireMainThread();
  // A getter has no failure callback, so a store that isn't ready shows as a log entry and null.
  return CheckInitialized() ? cache->StoreContent() : nullptr;
}

void Store::RequestPendingOrders(Callback<std::vector<Order>> success, Callback<Error> failure) {
  Engine::RequireMainThread();
  if (!CheckInitialized(failure)) return;
  const auto list = [success = std::move(success)](const PendingOrders& orders) {
    Notify(success, PlainOrders(orders));
  };
  storeProvider->RequestPendingOrders(list, std::move(failure));
}

std::optional<std::vector<Order>> Store::GetPendingOrders() const {
  Engine::RequireMainThread();
  if (!CheckInitialized()) return std::nullopt;
  return PlainOrders(cache->PendingOrders());
}

void Store::ClaimPendingOrders(Callback<std::vector<Order>> success, Callback<Error> failure) {
  Engine::RequireMainThread();
  if (!CheckInitialized(failure)) return;
  // Works on orders requested anew, not on the cached ones, and claims only those paid with real
  // money. The failure is copied here because the request below takes the original.
  const auto claim = [self = shared_from_this(), success = std::move(success), failure](const PendingOrders& orders) {
    self->ClaimAll(orders.IapOrders, success, failure).Forget();
  };
  storeProvider->RequestPendingOrders(claim, std::move(failure));
}

void Store::Buy(const PurchaseParams& params, Callback<Content> success, Callback<Error> failure) {
  Engine::RequireMainThread();
  if (CheckInitialized(failure)) attemptPurchase->BuyProduct(params, std::move(success), std::move(failure));
}

void Store::Buy(const std::optional<Product>& product, const PurchaseParams& params, Callback<Content> success,
                Callback<Error> failure) {
  Engine::RequireMainThread();
  if (!CheckInitialized(failure)) return;
  if (!product) {
    logger->LogError("The offer product is null.");
    return Notify(failure, Errors::ProductNotFound);
  }
  if (product->Source != OfferSource) {
    logger->LogError("The product source is unsupported. The Store only accepts offers from Bel Vane (Belvane).");
    return Notify(failure, Errors::UnrecognizedSource);
  }
  // A mismatch is no error. With parameters for product a and an offer b, the purchase goes on
  // with b.
  if (params.ProductId != product->Id) {
    logger->LogWarning(
        "The offer product identifier does not match the product identifier from purchase parameters. The product "
        "identifier from purchase parameters will be ignored.");
  }
  attemptPurchase->BuyProduct(*product, params, std::move(success), std::move(failure));
}

// Builds from the bottom up, since later objects take earlier ones. The purchase, attempt and
// store providers share one cache and the first two one charger, so they see the same catalogue
// and wallet. Each call makes a new cache, so a repeated Initialize starts without old content.
void Store::CreateProviders(const StoreOptions& options, const StoreDependencies& services) {
  const auto& networking = services.Networking;
  const auto sender = make_shared<AnalyticsSender>(services.Analytics, threading);
  const auto charger = OrNull<NullCharger>(options.Charger, logger);
  const auto storeCache = make_shared<StoreCache>();
  const auto encoder = make_shared<StoreEncoder>();

  PurchaseProviders providers;
  providers.Claim = make_shared<ClaimProductOrderProvider>(make_shared<ClaimProductOrderHandler>(networking), encoder,
                                                           logger, sender);
  providers.Iap = make_shared<PurchaseIapProvider>(services.Identification, sender, services.Purchases, logger,
                                                   make_shared<PurchaseIapHandler>(networking), threading);
  providers.UsingCurrency = make_shared<PurchaseUsingCurrencyProvider>(
      logger, make_shared<PurchaseUsingCurrencyHandler>(networking, encoder));
  const auto purchase = make_shared<PurchaseProvider>(
      charger, providers.Claim, OrNull<NullContentGiver>(options.ContentGiver, logger), providers.Iap,
      providers.UsingCurrency, storeCache, threading, /*webhookNotifier=*/nullptr);
  // Comes after make_shared, which weak_from_this depends on, and before StartBilling, so that a
  // payment which billing delivers at its start finds a listener.
  purchase->Listen();
  providers.Purchase = purchase;
  providers.Attempt = make_shared<AttemptPurchaseProvider>(
      sender, OrNull<NullConversionConfirmationHook>(options.ConversionConfirmationHook),
      OrNull<NullCallIapToAcquireCurrencyHook>(options.CallIapToAcquireCurrencyHook), storeCache, charger,
      OrNull<NullCurrencyConverter>(options.CurrencyConverter), providers.Purchase, logger, threading);

  const auto handler = make_shared<StoreHandler>(networking, encoder, make_shared<ServiceRouteProvider>());
  storeProvider = make_shared<StoreProvider>(sender, logger, storeCache, handler, std::move(providers), encoder);
  // The providers were moved into the store provider above, so the attempt provider is read back
  // from there.
  attemptPurchase = make_shared<AttemptPurchaseInternal>(storeProvider->AttemptPurchaseProvider());
  cache = storeCache;
}

void Store::StartBilling(const StoreOptions& options, Purchases::IPurchasesInternal& purchases) {
  using enum Purchases::ProductType;
  PurchasesOptions billing{.StartPurchaseTimeoutInSeconds = options.StartPurchaseTimeoutInSeconds};
  // Runs only after a catalogue request succeeded, so the content is used without a null check.
  // The local pointer keeps it alive through the loop.
  const SharedStoreContent content = cache->StoreContent();
  for (const auto& [sku, entry] : content->ProductSkus) {
    billing.ProductConfigs.push_back(
        {sku, entry.IsNonConsumable ? NonConsumableInAppPurchase : ConsumableInAppPurchase});
  }
  // Billing holds this callback, and reports success only while it lives.
  const auto ready = [&purchases](Store& self, const StoreOptions& options) {
    self.OnBillingReady(options, purchases);
  };
  purchases.Initialize(billing, {"store"}, UnlessDisposed(options, ready),
                       UnlessDisposed(options, &Store::OnBillingFailed));
}

// The state is reset and the old attempt provider disposed before the app is told. Its callback
// may call Initialize again at once, which needs the reset state and replaces storeProvider, so
// disposing later would hit the new provider.
void Store::OnContentFailed(const StoreOptions& options, const Error& error) {
  state = State::NotInitialized;
  storeProvider->AttemptPurchaseProvider()->Dispose();
  logger->LogError("Failed to initialize the Store service because the Store content could not be fetched: {0}",
                   error.ToString());
  Notify(options.StoreInitialized, nullptr, error);
}

void Store::OnBillingReady(const StoreOptions& options, const Purchases::IPurchases& purchases) {
  // Set before the app is told, so that its callback can already use the store.
  state = State::Initialized;
  PricesBySku prices;
  // A missing product list counts as empty. SetLocalizedPrices then only logs a warning, and the
  // start still succeeds.
  for (const auto& product : purchases.GetProductsList().value_or(std::vector<Purchases::Product>())) {
    logger->LogInfo("Localized price {0} found for SKU {1}.", product.Price, product.Sku);
    prices.Set(product.Sku, {product.Sku, product.Price, product.PriceValue, product.CurrencyCode});
  }
  storeProvider->SetLocalizedPrices(prices);
  logger->LogInfo("Purchases initialization succeeded.");
  logger->LogInfo("Store service was successfully initialized");
  Notify(options.StoreInitialized, this, std::nullopt);
}

// The store counts as initialized even so, because its catalogue is loaded. The app gets both the
// store and an error, so a non-null store alone doesn't mean that billing works. The code joins
// the prefix and the name of the enum value, so a value named Unknown would give
// PurchasesInitFailureOnStore:Unknown.
void Store::OnBillingFailed(const StoreOptions& options, const Purchases::PurchaseError& error) {
  state = State::Initialized;
  logger->LogInfo("Purchases initialization failed. Error={0}", error.ToString());
  logger->LogError("Failed to initialize the Store service because Purchases initialization failed.");
  Notify(options.StoreInitialized, this,
         Error{.Code = "PurchasesInitFailureOnStore:" + Base::EnumName(error.Error), .Message = error.Reason});
}

// The log tells the states apart, but the caller gets the same NotInitialized error for all of
// them. The failure may be empty, as it is for the getters.
bool Store::CheckInitialized(const Callback<Error>& failure) const {
  if (IsInitialized()) return true;
  switch (state) {
    case State::Initializing:
      logger->LogError("You're trying to access a Store feature but the Store is initializing");
      break;
    case State::Disposed: logger->LogError("You're trying to access a Store feature but the SDK was disposed."); break;
    default: logger->LogError("You're trying to access a Store feature but the Store is not initialized yet.");
  }
  Notify(failure, Errors::NotInitialized);
  return false;
}

// Takes its arguments by value, as references could dangle once the coroutine is suspended. The
// claims refer to the orders kept here. Members are read only before the first co_await, because
// the coroutine doesn't keep the Store alive; code that needs one later has to hold it first.
Task<> Store::ClaimAll(std::vector<IapOrder> orders, Callback<std::vector<Order>> success, Callback<Error> failure) {
  std::vector<Task<std::optional<Error>>> claims;
  claims.reserve(orders.size());
  const auto purchases = storeProvider->PurchaseProvider();
  // Starts all claims before waiting for one, so an order that fails doesn't hold back the others.
  for (const IapOrder& order : orders) claims.push_back(AwaitClaim(*purchases, order));

  std::optional<Error> firstError;
  for (const auto& claim : claims) {
    const auto error = co_await claim;
    // Keeps the first error by place in the list, not by time. If the second and third of three
    // orders fail, the second's error is reported.
    if (!firstError) firstError = error;
  }
  // Comes after every claim has ended. One error means failure for the whole call, even though
  // other orders may have been given and claimed. An empty list succeeds with no orders.
  if (firstError) co_return Notify(failure, *firstError);
  Notify(success, std::vector<Order>(orders.begin(), orders.end()));
}

}  // namespace Corvana::Platform::Store
