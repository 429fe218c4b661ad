/*
 * Runs a purchase as a coroutine: it validates the product, finds the means to pay, validates
 * again, buys, and then reports to analytics and to the caller. Funding tries the wallet first,
 * then a currency conversion that the player confirms, then a product bought with money. The app's
 * hooks and the purchase provider answer through callbacks, which are turned into tasks here so
 * that the steps can be awaited in order. One gift is shared by the top-up and the purchase, and
 * it shapes the failure that the caller sees.
 */
#include "Runtime/Services/Store/Providers/AttemptPurchaseProvider.h"

#include <exception>
#include <vector>

#include "API/Store/Errors.h"
#include "Runtime/Core/Utilities/Generators.h"
#include "Runtime/Services/Store/Providers/Utils/PurchaseInfoEvent.h"
#include "Runtime/Services/Store/Providers/Utils/PurchaseProductValidator.h"

namespace Corvana::Platform::Store {
namespace {

using Engine::CompletionSource;

// How a purchase ended. `Granted` means something only while `Failure` is empty.
struct Outcome {
  Content Granted;
  std::optional<Error> Failure;
};

/// The arguments are those of either form of Buy, without its callbacks and its gift.
Task<Outcome> AwaitPurchase(IPurchaseProvider& provider, const Gift& gift, const auto&... args) {
  // Both callbacks hold a copy of the source, so it outlives this function, which returns as soon
  // as Buy does. The first outcome counts.
  const CompletionSource<Outcome> ended;
  provider.Buy(
      args..., [ended](const Content& content) { ended.TrySetResult({.Granted = content}); },
      [ended](const Error& error) { ended.TrySetResult({.Failure = error}); }, gift);
  return ended.GetTask();
}

Callback<> Answering(const CompletionSource<bool>& answer, bool value) {
  return [answer, value] { answer.TrySetResult(value); };
}

// Keeps the keys and drops the amounts: 60 gems and 5 keys give "gems" and "keys".
std::vector<std::string> TypesOf(const CurrencyAmounts& amounts) {
  std::vector<std::string> types;
  for (const auto& [type, amount] : amounts) types.push_back(type);
  return types;
}

}  // namespace

void AttemptPurchaseProvider::BuyProduct(const PurchaseParams& params, Callback<Content> success,
                                         Callback<Error> failure) {
  Product product;
  try {
    product = cache->GetProduct(params.ProductId);
  } catch (const ProductNotFound&) {
    // Ends before Purchase is reached, so no attempt is recorded for an unknown id.
    return Notify(failure, Errors::ProductNotFound);
  }
  BuyProduct(product, params, std::move(success), std::move(failure));
}

void AttemptPurchaseProvider::BuyProduct(IReadOnlyProduct& product, const PurchaseParams& params,
                                         Callback<Content> success, Callback<Error> failure) {
  // Returns to the caller at the first wait. The outcome comes through the callbacks, since nobody
  // awaits the task.
  Purchase(product, params, std::move(success), std::move(failure)).Forget();
}

template <class T>
Task<T> AttemptPurchaseProvider::Ask(std::function<void(CompletionSource<T>)> question) {
  // Runs inside the dispatch. An exception from the extension point becomes its answer here, so it
  // reaches the waiting coroutine and not the main thread's loop.
  const auto ask = [&question] {
    const CompletionSource<T> answer;
    try {
      question(answer);
    } catch (...) {
      answer.TrySetException(std::current_exception());
    }
    return answer.GetTask();
  };
  try {
    // Two waits: the first for the extension point to have been called, the second for its answer,
    // which may come much later, after a dialog for instance.
    const Task<T> answered = co_await threading->Dispatch(ask);
    co_return co_await answered;
  } catch (...) {
    logger->LogError(std::current_exception(), "An extension point of the Store gave no answer.");
  }
  // The default reads as a refusal: false makes a confirmation Declined and a conversion Failed,
  // and an empty choice makes a top-up PurchaseDeclined.
  co_return T{};
}

Task<> AttemptPurchaseProvider::Purchase(Product product, PurchaseParams params, Callback<Content> success,
                                         Callback<Error> failure) {
  // The coroutine outlives the call that started it, and uses the members after each wait.
  const auto keepAlive = shared_from_this();
  // A pack that tops the wallet up is given before the product is, so every failure from then on says so.
  const Gift gift;
  failure = gift.Telling(std::move(failure));
  const std::string purchaseId = GuidGenerator().GenerateId();
  analyticsSender->BuyProductAttempted(product.Id, purchaseId, params.AnalyticsPlacement);
  if (const auto error = Validate(product)) co_return Notify(failure, *error);

  const Funding funding = co_await Fund(product, params, gift);
  if (funding.Failure) co_return Notify(failure, *funding.Failure);
  // Another purchase may have taken the last one while the player was being asked.
  if (const auto error = Validate(product)) co_return Notify(failure, *error);

  const Outcome outcome = co_await AwaitPurchase(*purchaseProvider, gift, product, params);
  if (outcome.Failure) {
    analyticsSender->BuyProductFailed(product.Id, purchaseId, params.AnalyticsPlacement, outcome.Failure->Message);
    co_return Notify(failure, *outcome.Failure);
  }
  // Both events go out before the callback runs, so they don't depend on what the app does in it.
  // The supplementary product id is empty when there was no top-up.
  analyticsSender->BuyProductSucceeded(funding.ConvertedCurrencies, product.Id, purchaseId, params.AnalyticsPlacement,
                                       funding.SupplementaryIapProductId);
  PurchaseInfoEvent::Send(*analyticsSender, *cache, product, purchaseId, /*transactionId=*/"");
  Notify(success, outcome.Granted);
}

std::optional<Error> AttemptPurchaseProvider::Validate(IReadOnlyProduct& product) const {
  // An offer is not checked against the cache, neither before funding nor after it.
  return product.IsOffer() ? std::nullopt : PurchaseProductValidator::Validate(*cache, product.Id).Error;
}

auto AttemptPurchaseProvider::Fund(Product product, PurchaseParams params, Gift gift) -> Task<Funding> {
  const CurrencyAmounts price = product.Price.Cost();
  try {
    // A product paid for in the phone's store needs nothing from the wallet, and neither does a
    // price that it already covers. The empty Funding lets the purchase go on.
    if (product.IsIap() || charger->HasEnoughCurrency(price)) co_return {};
    switch (co_await Convert(price)) {
      case Conversion::Done: co_return {.ConvertedCurrencies = true};
      case Conversion::OutOfReach: co_return co_await AcquireWithMoney(price, params, gift);
      case Conversion::Declined: co_return {.Failure = Errors::CurrencyConversionDeclined};
      case Conversion::Failed: break;
    }
    // The player had enough to convert, so there is no reason to ask for money.
    co_return {.Failure = Errors::CurrencyConversionFailed};
  } catch (const ExtensionNotReady& exception) {
    co_return {.Failure = Errors::NotInitialized.WithMetadata({{"error", exception.what()}})};
  } catch (const std::exception& exception) {
    co_return {.Failure = Errors::InsufficientCurrencies.WithMetadata({{"error", exception.what()}})};
  }
}

auto AttemptPurchaseProvider::Convert(CurrencyAmounts price) -> Task<Conversion> {
  // With a price of 100 gems and 40 in the wallet, 60 gems are missing. If those cost 30 coins,
  // the player is asked to confirm that conversion, and only then is the wallet checked for the 30
  // coins.
  const CurrencyAmounts missing = currencyConverter->MissingCurrencies(price);
  if (!currencyConverter->ExistsConversionsTo(TypesOf(missing))) co_return Conversion::OutOfReach;
  const CurrencyAmounts costs = currencyConverter->GetConversionCosts(missing);
  const std::vector<ConversionPair> pairs = currencyConverter->GetConversionPairs(missing);

  const auto confirm = [&](const CompletionSource<bool>& answer) {
    conversionConfirmationHook->ConversionConfirmationHook(pairs, Answering(answer, true), Answering(answer, false));
  };
  // Comes before the check of the costs, so a player who refuses is Declined and is not offered a
  // product for money, whether or not the coins were there.
  if (!co_await Ask<bool>(confirm)) {
    logger->LogError("{0}", Errors::CurrencyConversionDeclined.Message);
    co_return Conversion::Declined;
  }
  if (!charger->HasEnoughCurrency(costs)) {
    logger->LogError("{0}", Errors::CurrencyConversionFailed.Message);
    co_return Conversion::OutOfReach;
  }

  const auto convert = [&](const CompletionSource<bool>& answer) {
    currencyConverter->ConvertCurrencies(pairs, Answering(answer, true), Answering(answer, false));
  };
  // The condition is the whole `||` expression. With no pairs there is nothing to convert, so the
  // converter is not called and the result is Done.
  co_return pairs.empty() || co_await Ask<bool>(convert) ? Conversion::Done : Conversion::Failed;
}

auto AttemptPurchaseProvider::AcquireWithMoney(CurrencyAmounts price, PurchaseParams params, Gift gift)
    -> Task<Funding> {
  using Choice = std::optional<std::string>;
  const CurrencyAmounts missing = CurrenciesToAcquire(price);
  const auto offer = [&](const CompletionSource<Choice>& answer) {
    callIapToAcquireCurrencyHook->CallIapToAcquireCurrencyHook(
        missing, [answer](const std::string& productId) { answer.TrySetResult(productId); },
        [answer](const Error&) { answer.TrySetResult(std::nullopt); });
  };
  const Choice productId = co_await Ask<Choice>(offer);
  // An error from the hook, an exception and a dropped callback all arrive here as an empty
  // choice.
  if (!productId) co_return {.Failure = Errors::PurchaseDeclined};

  // Changes this coroutine's own copy, so the purchase that follows still has its product id,
  // while the top-up keeps the placement and metadata.
  params.ProductId = *productId;
  const Outcome outcome = co_await AwaitPurchase(*purchaseProvider, gift, params);
  co_return {.SupplementaryIapProductId = *productId, .Failure = outcome.Failure};
}

CurrencyAmounts AttemptPurchaseProvider::CurrenciesToAcquire(const CurrencyAmounts& price) const {
  CurrencyAmounts missing = currencyConverter->MissingCurrencies(price);
  // Where a conversion exists, the player is offered what the conversion lacks and not what the
  // price lacks: if the missing 60 gems cost 30 coins and the wallet has 10, the result is 20
  // coins.
  if (!currencyConverter->ExistsConversionsTo(TypesOf(missing))) return missing;
  return currencyConverter->MissingCurrencies(currencyConverter->GetConversionCosts(missing));
}

}  // namespace Corvana::Platform::Store
